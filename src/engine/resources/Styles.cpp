/*
 * Replaces an element's `style` attribute by the attributes of the styles it names. The sheet is
 * read from all the style files at once and cached until the resource folders change. Resolve
 * calls itself for each style, whose own `style` attribute names the ones it builds on, and merges
 * the results so that the nearest definition wins.
 */
#include "engine/resources/Styles.h"

#include "engine/resources/Xml.h"

#include <fmt/core.h>

namespace {

// A chain of more than 16 styles is reported as a cycle, even if it would end.
constexpr int MaxInheritance = 16;

struct Style {
    std::vector<Attribute> attributes;
    SourceLine source;
};
/// By tag and name. The tag is empty for a style that suits any element.
using StyleSheet = std::map<std::pair<std::string, std::string>, Style>;

std::shared_ptr<const StyleSheet> ReadStyles()
{
    const auto sheet = std::make_shared<StyleSheet>();
    for (const std::string& path : Resources::List("Styles", ".xml")) {
        const auto file = XmlElement::Load(path, ".xml");
        if (!file)
            continue;
        for (const XmlElement& element : file->children) {
            Style style{element.attributes, element.source};
            // Both are taken out so that they do not reach the elements that use the style.
            const std::pair key{Take(style.attributes, "for"), Take(style.attributes, "name")};
            // The first definition stays; files come in sorted order, so which one that is does
            // not vary.
            if (!sheet->emplace(key, std::move(style)).second)
                element.source.Error(fmt::format("the style \"{}\" is defined twice", key.second));
        }
    }
    return sheet;
}

std::vector<Attribute> Resolve(std::string_view tag, std::vector<Attribute> own, const SourceLine& source, int depth)
{
    static ResourceCache<std::shared_ptr<const StyleSheet>> cache;
    const auto written = std::ranges::find(own, "style", &Attribute::name);
    // Copied before Take erases the attribute and invalidates the iterator.
    const SourceLine where = written == own.end() ? source : written->source;
    const std::string names = Take(own, "style");
    if (names.empty())
        return own;
    const auto sheet = cache.Get("Styles", ReadStyles);

    std::vector<Attribute> resolved;
    // Later names override earlier ones: with "a b", a color in b replaces that in a. A style for
    // this tag is preferred to one for any element.
    for (const std::string_view name : SplitWords(names)) {
        auto style = sheet->find({std::string(tag), std::string(name)});
        if (style == sheet->end())
            style = sheet->find({"", std::string(name)});
        if (style == sheet->end())
            where.Error(fmt::format("Styles/ has no style \"{}\" for <{}>", name, tag));
        else if (depth == MaxInheritance)
            where.Error(fmt::format("the style \"{}\" builds on itself", name));
        else
            for (Attribute& attribute : Resolve(tag, style->second.attributes, style->second.source, depth + 1))
                Override(resolved, std::move(attribute));
    }
    // What the element itself says comes last and so beats its styles.
    for (Attribute& attribute : own)
        Override(resolved, std::move(attribute));
    return resolved;
}

} // namespace

void Override(std::vector<Attribute>& attributes, Attribute attribute)
{
    std::erase_if(attributes, [&](const Attribute& other) { return other.name == attribute.name; });
    attributes.push_back(std::move(attribute));
}

std::string Take(std::vector<Attribute>& attributes, std::string_view name)
{
    const auto attribute = std::ranges::find(attributes, name, &Attribute::name);
    if (attribute == attributes.end())
        return {};
    std::string value = std::move(attribute->value);
    attributes.erase(attribute);
    return value;
}

std::vector<Attribute> ApplyStyles(std::string_view tag, std::vector<Attribute> attributes, const SourceLine& source)
{
    return Resolve(tag, std::move(attributes), source, 0);
}
