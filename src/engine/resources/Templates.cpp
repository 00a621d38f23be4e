/*
 * Builds node trees from blueprints and connects the wired members of their components to nodes by
 * id. A TemplateInstance first builds the whole tree, then wires it, and only Activate lets the
 * hooks run; Check stops short of that and drops the tree. The entries and owners recorded while
 * building are what the search for ids works on. Each node keeps its blueprint, from which Clone
 * can build it again.
 */
#include "engine/resources/Templates.h"

#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/base/TypeName.h"
#include "engine/render/Image.h"
#include "engine/resources/Blueprint.h"
#include "engine/resources/NodeAttributes.h"
#include "engine/resources/Xml.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Wired.h"
#include "engine/widgets/Layout.h"

namespace {

auto& AttributeHandlers()
{
    // Constructed on first use, so a static in another file can register a handler before this
    // file's statics are initialised.
    static std::vector<std::pair<std::string, Templates::AttributeHandler>> handlers;
    return handlers;
}

} // namespace

/// Builds a blueprint's nodes under a parent, inactive, and fills in their components' wired members.
class TemplateInstance {
public:
    TemplateInstance(const std::shared_ptr<const Blueprint>& blueprint, Node* parent)
    {
        Build(blueprint, parent ? *parent : *Scenes::GetActive());
        // Wiring waits for the whole tree, since a member may refer to any node below its owner.
        // It goes on after a failure, so that one run logs every fault.
        for (const Owner& owner : m_owners)
            for (WiredBase* member : owner.component->m_wired)
                Wire(*member, owner);
    }

    // Build records a node before its children, so the first entry is the root.
    Node& Root() const { return *m_entries.front().node; }
    void ForceActive() const { Root().m_isActiveSelf = true; }

    /// Runs the hooks. An instance with a member left unwired is dropped instead, since its code would crash.
    Node* Activate() const
    {
        if (!m_isWired) {
            Drop();
            return nullptr;
        }
        // Arranged before the hooks run, so that they find the rectangles laid out.
        if (Root().m_isActiveSelf)
            Layout::Arrange(Root());
        Root().RefreshActivity();
        return &Root();
    }
    void Drop() const { Root().Detach(); }

private:
    /// Entries are in tree order, so a node's descendants are the entries after it up to `end`.
    struct Entry {
        Node* node;
        std::size_t end = 0;
        bool hasOwner = false;
    };
    /// A component with wired members.
    struct Owner {
        Component* component;
        std::size_t entry;
        // Points into the blueprint, which the node keeps alive.
        const Blueprint::Scoped* name;
    };

    void Build(const std::shared_ptr<const Blueprint>& blueprint, Node& parent)
    {
        const Attributes attributes(blueprint->attributes, blueprint->source);
        // The last id names the node, or else the tag, unless there is a `name` attribute.
        const std::string& name = blueprint->ids.empty() ? blueprint->tag : blueprint->ids.back().name;
        Node& node = *parent.Adopt(std::make_unique<Node>(attributes.Get("name", name)));
        // An index, because building the children may move the entries in memory.
        const std::size_t entry = m_entries.size();
        m_entries.push_back({&node});
        node.m_blueprint = blueprint;
        node.m_isRect = blueprint->isRect;
        attributes.Read("active", node.m_isActiveSelf);
        ConfigureNode(node, attributes);

        // Named components go first, so that no second graphic or Animator is implied beside one
        // already attached. Only then is each configured.
        AttachNamedComponents(*blueprint, entry);
        AttachImpliedComponents(*blueprint, attributes, node);
        for (const auto& component : node.Components())
            component->Configure(attributes);
        // There is an Animator here, as clips in the blueprint imply one.
        for (const auto& clip : blueprint->clips)
            node.GetComponent<Animator>()->AddClip(clip);
        for (const auto& [attribute, handler] : AttributeHandlers())
            if (const std::string* value = attributes.Find(attribute))
                handler(node, *value, attributes);
        // Must follow the components and handlers, or attributes that they read would be reported.
        attributes.ReportUnread();

        for (const auto& child : blueprint->children)
            Build(child, node);
        // For a root with children A and B, where A has a child A1, the entries are root, A, A1,
        // B: A ends at 3 and the root at 4.
        m_entries[entry].end = m_entries.size();
    }

    void AttachNamedComponents(const Blueprint& blueprint, std::size_t entry)
    {
        for (const Blueprint::Scoped& name : blueprint.components) {
            const auto factory = ComponentRegistry::Find(name.name);
            if (!factory) {
                name.source.Error(
                    fmt::format("there is no component {0}; is REGISTER_COMPONENT({0}) missing?", name.name));
                continue;
            }
            Component* component = m_entries[entry].node->Attach(factory());
            // Only components with wired members become owners, so others do not shield the ids
            // below them.
            if (!component->m_wired.empty()) {
                m_owners.push_back({component, entry, &name});
                m_entries[entry].hasOwner = true;
            }
        }
    }

    static void AttachImpliedComponents(const Blueprint& blueprint, const Attributes& attributes, Node& node)
    {
        if (std::string_view layout; attributes.ReadChoice<std::string_view>(
                "layout", layout, {{"row", "Row"}, {"column", "Column"}, {"grid", "Grid"}}))
            node.Attach(ComponentRegistry::Find(layout)());
        // A graphic named as a component is kept, and the Image is added only without one.
        if (!node.GetGraphic() && (attributes.Has("sprite") || attributes.Has("color")))
            node.Attach(std::make_unique<Image>());
        const bool isAnimated = !blueprint.clips.empty() || attributes.Has("clips") || attributes.Has("play");
        if (isAnimated && !node.GetComponent<Animator>())
            node.Attach(std::make_unique<Animator>());
    }

    /// The nodes with the id, in four ranks: written in the owner's file or not, and within that, outside the nested
    /// owners or not. Only the best rank that has any counts.
    std::vector<Node*> Candidates(std::string_view id, const Owner& owner) const
    {
        std::array<std::vector<Node*>, 4> ranks;
        std::size_t nestedUntil = 0;
        for (std::size_t i = owner.entry; i < m_entries[owner.entry].end; ++i) {
            const Entry& entry = m_entries[i];
            // The index is 2 for another file plus 1 for inside a nested owner. So an id from the
            // owner's file wins even within a nested owner (1) over a foreign one outside (2).
            for (const Blueprint::Scoped& written : entry.node->m_blueprint->ids)
                if (written.name == id)
                    ranks[2 * (written.scope != owner.name->scope) + (i < nestedUntil)].push_back(entry.node);
            // Done after the ids are ranked, so a nested owner's own node still counts as outside.
            // If it is entry 3 and ends at 6, entries 4 and 5 are inside. The maximum keeps the
            // outer end when owners nest further.
            if (i != owner.entry && entry.hasOwner)
                nestedUntil = std::max(nestedUntil, entry.end);
        }
        const auto best = std::ranges::find_if(ranks, [](const auto& rank) { return !rank.empty(); });
        return best == ranks.end() ? std::vector<Node*>{} : *best;
    }

    void Wire(WiredBase& member, const Owner& owner)
    {
        const auto candidates = Candidates(member.m_id, owner);
        // Every candidate is offered to the member, not just the first that fits.
        const auto bound = std::ranges::count_if(candidates, [&](Node* node) {
            const Blueprint& written = *node->m_blueprint;
            return member.Bind(*node, written.bind ? &*written.bind : nullptr, written.source);
        });
        // A member can have bound some nodes and still lack others it needs.
        if (const std::string missing = member.Missing(); bound > 0 && !missing.empty()) {
            m_isWired = false;
            owner.name->source.Error(fmt::format("{} needs {}", owner.name->name, missing));
        }
        // Optional excuses a missing id only; if the id exists but nothing could be bound, that is
        // an error.
        if (bound > 0 || (candidates.empty() && member.m_wiring == Wiring::Optional))
            return;
        m_isWired = false;
        owner.name->source.Error(fmt::format("{} needs a {} with id=\"{}\"{}", owner.name->name,
                                             TypeName(member.m_type), member.m_id,
                                             candidates.empty() ? "" : ", but that element is none"));
    }

    std::vector<Entry> m_entries;
    std::vector<Owner> m_owners;
    bool m_isWired = true;
};

bool Templates::Exists(std::string_view path)
{
    // Looks for the file only; a malformed template exists too.
    return Resources::Find(path, ".xml").has_value();
}

Node* Templates::Instantiate(std::string_view path, Node* parent)
{
    const auto blueprint = Blueprint::Load(path);
    return blueprint ? TemplateInstance(blueprint, parent).Activate() : nullptr;
}

Node* Templates::Clone(const Node& prototype, Node* parent)
{
    if (!prototype.m_blueprint) {
        Log::Error("{} cannot be cloned: it does not come from a template", prototype.GetPath());
        return nullptr;
    }
    const TemplateInstance instance(prototype.m_blueprint, parent);
    // A prototype may be written inactive, to serve only as a pattern, yet its copies must show.
    // This precedes Activate, which arranges only an active root.
    instance.ForceActive();
    return instance.Activate();
}

void Templates::Check(std::string_view path)
{
    const auto file = XmlElement::Load(path, ".xml");
    // Style sheets are no templates, and a Template with attributes is skipped as one that takes
    // parameters.
    if (!file || file->tag == "Styles" || (file->tag == "Template" && !file->attributes.empty()))
        return;
    if (const auto blueprint = Blueprint::Load(path)) {
        const TemplateInstance instance(blueprint, nullptr);
        for (Animator* animator : instance.Root().GetComponentsInChildren<Animator>())
            animator->CheckTargets();
        instance.Drop();
    }
}

bool Templates::AddAttributeHandler(std::string name, AttributeHandler handler)
{
    AttributeHandlers().emplace_back(std::move(name), std::move(handler));
    return true;
}

void Templates::Discard(Node& node, const std::type_info& missing)
{
    // The source is read before the node is destroyed.
    node.m_blueprint->source.Error(
        fmt::format("the root of {} needs component=\"{}\"", node.GetPath(), TypeName(missing)));
    node.Destroy();
}
