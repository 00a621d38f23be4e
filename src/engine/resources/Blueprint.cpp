/*
 * Turns XML templates into trees of blueprints. ExpandFile opens a file and binds its parameters,
 * Expand decides whether an element is another template or a plain node, and the two call each
 * other down the tree. A Scope travels along, so that `$name` is looked up in the file where it
 * was written, even for children handed into a slot. Attributes are laid on from the inside out: a
 * template's root gets its own first, then those of the element that used it.
 */
#include "engine/resources/Blueprint.h"

#include "engine/animation/Clip.h"
#include "engine/resources/Styles.h"
#include "engine/resources/Xml.h"
#include "engine/scene/Component.h"

#include <fmt/core.h>

#include <cctype>
#include <set>

namespace {

// The outermost file has depth 0, so the 25th nested use is refused. That is how a template that
// includes itself comes to an end.
constexpr int MaxIncludeDepth = 24;
constexpr int MaxRepeats = 1000;

/// A template parameter's value, and, when the file's user gave it, the road by which it came.
struct Parameter {
    std::string value;
    // Null when the value is the default from <Template> or a repeat's counter.
    std::shared_ptr<const std::string> givenBy;
};

using Parameters = std::map<std::string, Parameter, std::less<>>;

/// One use of a template file: its parameters, and the element that used it, whose children fill its slots.
struct Scope {
    // New for each use of a file, so two uses of one template keep their ids and components apart.
    // The copies made by a Repeat share it.
    int id = 0;
    int depth = 0;
    std::string path;
    Parameters parameters;
    // Both pointers are null for the outermost file and set together otherwise. They borrow from
    // calls still in progress, so a Scope must not be kept after the expansion.
    const XmlElement* user = nullptr;
    const Scope* userScope = nullptr;
};

// Gives the text as it stands in the file, without filling in parameters, so a slot's name cannot
// be computed. A missing attribute and an empty one look the same.
std::string_view Written(const XmlElement& element, std::string_view name)
{
    const auto attribute = std::ranges::find(element.attributes, name, &Attribute::name);
    return attribute == element.attributes.end() ? std::string_view{} : attribute->value;
}

void CollectSlotNames(const XmlElement& element, std::set<std::string_view>& names)
{
    // Conditions are not looked at: a Slot inside an element that `if` drops still counts as
    // present.
    if (element.tag == "Slot")
        names.insert(Written(element, "name"));
    for (const XmlElement& child : element.children)
        CollectSlotNames(child, names);
}

/// The attribute with its parameters filled in. A value that a parameter gave keeps the road by which it came, so that
/// an error in it names the line where it was given as well as the line that uses it.
Attribute Substitute(const Attribute& attribute, const Parameters& parameters)
{
    SourceLine source = attribute.source;
    // Takes an unsigned char because std::isalnum is undefined for negative values, which bytes
    // beyond ASCII may have.
    const auto isNameLetter = [](unsigned char letter) { return std::isalnum(letter) || letter == '_'; };
    std::string result;
    std::string_view rest = attribute.value;
    // With n as 5, "a$$b${n}px" becomes "a$b5px". The braces are needed there, since "$npx" would
    // look up "npx". Only the remaining text is searched, so a `$` inside a parameter's value
    // stays as it is.
    for (std::size_t sign = rest.find('$'); sign != rest.npos; sign = rest.find('$')) {
        result += rest.substr(0, sign);
        rest.remove_prefix(sign + 1);
        if (rest.starts_with('$')) {
            result += '$';
            rest.remove_prefix(1);
            continue;
        }
        const bool isBraced = rest.starts_with('{');
        rest.remove_prefix(isBraced);
        const std::string_view name(rest.begin(), std::ranges::find_if_not(rest, isNameLetter));
        rest.remove_prefix(name.size());
        rest.remove_prefix(isBraced && rest.starts_with('}'));
        if (const auto parameter = parameters.find(name); parameter != parameters.end()) {
            result += parameter->second.value;
            // With several parameters in one value, the first that has a road to show is kept.
            if (!source.givenBy)
                source.givenBy = parameter->second.givenBy;
        } else
            attribute.source.Error(fmt::format("${} is no parameter; declare it on <Template>", name));
    }
    return {attribute.name, result.append(rest), std::move(source)};
}

/// The element's attributes with the parameters filled in; none when `if` or `unless` drops the element.
std::optional<std::vector<Attribute>> Evaluate(const XmlElement& element, const Scope& scope)
{
    std::vector<Attribute> attributes;
    for (const Attribute& attribute : element.attributes) {
        Attribute filled = Substitute(attribute, scope.parameters);
        const std::string& value = filled.value;
        if (attribute.name == "if" || attribute.name == "unless") {
            // Empty and "false" count as no, anything else as yes, even "0". So `if` with an empty
            // parameter drops the element, and `unless="false"` keeps it.
            if ((!value.empty() && value != "false") != (attribute.name == "if"))
                return std::nullopt;
        } else if (attribute.name != "slot" && (!value.empty() || attribute.value.empty())) {
            // A value that became empty through its parameters counts as not written, which lets a
            // template pass on an optional parameter. One written as "" is kept. `slot` is left
            // out because it is meant for the template around the element.
            attributes.push_back(std::move(filled));
        }
    }
    return attributes;
}

void AddClip(Blueprint& blueprint, const XmlElement& element, const Scope& scope)
{
    auto attributes = Evaluate(element, scope);
    if (!attributes)
        return;
    // Clip::Read gets a copy with the parameters filled in. It goes one level deep: children of
    // the clip's children are not carried over.
    XmlElement clip{element.tag, std::move(*attributes), {}, element.source};
    for (const XmlElement& child : element.children)
        if (auto childAttributes = Evaluate(child, scope))
            clip.children.push_back({child.tag, std::move(*childAttributes), {}, child.source});
    blueprint.clips.push_back(Clip::Read(clip));
}

/// Lays an element's own attributes over what the blueprint has.
void AddAttributes(Blueprint& blueprint, std::vector<Attribute> attributes, const Scope& scope)
{
    // Ids and components add up, so a template's root keeps its own beside those its user gives.
    // `bind` and the other attributes are replaced by the later, outer one.
    for (Attribute& attribute : attributes) {
        if (attribute.name == "id") {
            blueprint.ids.push_back({attribute.value, scope.id, attribute.source});
        } else if (attribute.name == "bind") {
            blueprint.bind = std::move(attribute);
        } else if (attribute.name == "component") {
            for (const std::string_view name : SplitWords(attribute.value))
                blueprint.components.push_back({std::string(name), scope.id, attribute.source});
        } else {
            if (attribute.name == "size")
                std::erase_if(blueprint.attributes, [&](const Attribute& other) {
                    // A user's `size` must beat the width or height set inside the template, yet a
                    // width written beside `size` on the same element has to survive. File and
                    // line tell the two apart.
                    const bool isSameElement =
                        other.source.file == attribute.source.file && other.source.line == attribute.source.line;
                    return (other.name == "width" || other.name == "height") && !isSameElement;
                });
            Override(blueprint.attributes, std::move(attribute));
        }
    }
}

// Serves one load; its counter is what keeps the scope ids distinct within the tree.
class Expander {
public:
    /// Takes the file's parameters out of `attributes`.
    std::shared_ptr<Blueprint> ExpandFile(const std::string& path, std::vector<Attribute>& attributes,
                                          const XmlElement* user, const Scope* userScope)
    {
        const auto file = XmlElement::Load(path, ".xml");
        // Nothing is reported here; Expand does so, naming the element that asked for the file.
        if (!file)
            return nullptr;
        Scope scope{++m_scopeCount, userScope ? userScope->depth + 1 : 0, path, {}, user, userScope};
        if (scope.depth > MaxIncludeDepth) {
            file->source.Error("this template includes itself");
            return nullptr;
        }
        // Without <Template> there are no parameters, and the user's attributes are all left to be
        // laid over the root.
        if (file->tag != "Template")
            return FillSlots(Expand(*file, scope), *file, scope);

        // A given parameter is taken out of the attributes, so it does not land on the root as
        // well: if `width` is declared, the user's width reaches the root only where the template
        // writes `$width`.
        for (const Attribute& parameter : file->attributes) {
            const auto given = std::ranges::find(attributes, parameter.name, &Attribute::name);
            if (given == attributes.end()) {
                scope.parameters[parameter.name] = {parameter.value, nullptr};
                continue;
            }
            // Must come before Take, which removes the entry that `given` points to.
            const auto givenBy = given->source.Gives(given->name, given->value);
            scope.parameters[parameter.name] = {Take(attributes, parameter.name), givenBy};
        }
        // The first root that yields a blueprint is used and the rest are ignored, so roots with
        // opposite conditions can serve as variants.
        for (const XmlElement& root : file->children)
            if (auto blueprint = Expand(root, scope))
                return FillSlots(std::move(blueprint), root, scope);
        file->source.Error("<Template> needs a root element");
        return nullptr;
    }

private:
    std::shared_ptr<Blueprint> Expand(const XmlElement& element, const Scope& scope)
    {
        auto attributes = Evaluate(element, scope);
        if (!attributes)
            return nullptr;
        const bool isInclude = element.tag == "Include";
        const std::string path = isInclude ? Take(*attributes, "src") : "Parts/" + element.tag;
        // A part's file wins over a registered component of the same name. Inside that very file
        // the tag means the component instead, so Parts/Button can wrap <Button> without including
        // itself.
        const bool isPart = isInclude || (path != scope.path && XmlElement::Load(path, ".xml"));
        *attributes = ApplyStyles(element.tag, std::move(*attributes), element.source);

        // ExpandFile removes what it used as parameters from the attributes; the remainder is laid
        // on below, in the scope of the using element.
        const auto blueprint = isPart ? ExpandFile(path, *attributes, &element, &scope) : ExpandPlain(element, scope);
        if (!blueprint) {
            element.source.Error(isPart
                                     ? fmt::format("the template \"{}\" is missing or broken", path)
                                     : fmt::format("<{}> is neither a part nor a registered component", element.tag));
            return nullptr;
        }
        AddAttributes(*blueprint, std::move(*attributes), scope);
        return blueprint;
    }

    std::shared_ptr<Blueprint> ExpandPlain(const XmlElement& element, const Scope& scope)
    {
        const auto blueprint = std::make_shared<Blueprint>();
        blueprint->tag = element.tag;
        blueprint->source = element.source;
        blueprint->isRect = element.tag == "Rect";
        // The tag's own component goes in before those named by a `component` attribute, which
        // AddAttributes appends later.
        if (ComponentRegistry::Find(element.tag))
            blueprint->components.push_back({element.tag, scope.id, element.source});
        else if (element.tag != "Node" && element.tag != "Rect")
            return nullptr;
        for (const XmlElement& child : element.children)
            AddChild(*blueprint, child, scope);
        return blueprint;
    }

    // Clip, Repeat and Slot make no node of their own but add to the parent directly. An element
    // that its condition drops adds nothing.
    void AddChild(Blueprint& parent, const XmlElement& child, const Scope& scope)
    {
        if (child.tag == "Clip")
            AddClip(parent, child, scope);
        else if (child.tag == "Repeat")
            AddRepeats(parent, child, scope);
        else if (child.tag == "Slot")
            AddSlotContent(parent, Written(child, "name"), scope);
        else if (auto blueprint = Expand(child, scope))
            parent.children.push_back(std::move(blueprint));
    }

    void AddRepeats(Blueprint& parent, const XmlElement& element, const Scope& scope)
    {
        const auto written = Evaluate(element, scope);
        if (!written)
            return;
        const Attributes attributes(*written, element.source);
        // A count of zero or less gives no copies.
        const int count = std::min(attributes.Get("count", 0), MaxRepeats);
        const int first = attributes.Get("from", 0);
        const auto counter = attributes.Get<std::string>("as", "i");
        attributes.ReportUnread();

        // Works on a copy, so the counter hides a parameter of the same name only inside the
        // repeat. With count 3 and from 2, `$i` is 2, 3 and 4.
        Scope inner = scope;
        for (int i = 0; i < count; ++i) {
            inner.parameters[counter] = {std::to_string(first + i), nullptr};
            for (const XmlElement& child : element.children)
                AddChild(parent, child, inner);
        }
    }

    void AddSlotContent(Blueprint& parent, std::string_view slot, const Scope& scope)
    {
        if (scope.user)
            for (const XmlElement& child : scope.user->children)
                if (child.tag != "Clip" && Written(child, "slot") == slot)
                    AddChild(parent, child, *scope.userScope);
    }

    /// Gives the root those of the user's children that no slot took.
    std::shared_ptr<Blueprint> FillSlots(std::shared_ptr<Blueprint> root, const XmlElement& file, const Scope& scope)
    {
        if (!root || !scope.user)
            return root;
        std::set<std::string_view> slots;
        CollectSlotNames(file, slots);
        for (const XmlElement& child : scope.user->children) {
            const std::string_view slot = Written(child, "slot");
            // Clips go to the root whatever slot they name. Children without a slot go there only
            // if the file has no unnamed Slot; otherwise AddSlotContent has already dealt with
            // them.
            if (child.tag == "Clip" || (slot.empty() && !slots.contains(slot)))
                AddChild(*root, child, *scope.userScope);
            else if (!slots.contains(slot))
                child.source.Error(fmt::format("{} has no slot \"{}\"", scope.path, slot));
        }
        return root;
    }

    int m_scopeCount = 0;
};

} // namespace

std::shared_ptr<const Blueprint> Blueprint::Load(std::string_view path)
{
    static ResourceCache<std::shared_ptr<const Blueprint>> cache;
    return cache.Get(path, [path] {
        // The outermost file has no user, so its parameters take their defaults and its slots stay
        // empty.
        std::vector<Attribute> none;
        return Expander().ExpandFile(std::string(path), none, nullptr, nullptr);
    });
}
