/*
 * Reads XML files into XmlElement trees that own their text, so the parser's document can go once
 * a file is loaded. XmlReader turns byte offsets into line numbers, and each element and attribute
 * carries its file and line for later error messages. Results are cached by file name.
 */
#include "engine/resources/Xml.h"

#include <pugixml.hpp>

#include <set>

namespace {

constexpr int MaxDepth = 64;

/// Source lines point into this, so it is never emptied.
std::string_view InternFileName(std::string name)
{
    static std::set<std::string> names;
    // Set elements do not move when others are added, so the view stays valid.
    return *names.insert(std::move(name)).first;
}

class XmlReader {
public:
    XmlReader(std::string_view file, std::string_view text) : m_file(file)
    {
        for (std::size_t i = text.find('\n'); i != text.npos; i = text.find('\n', i + 1))
            m_lineEnds.push_back(static_cast<std::ptrdiff_t>(i));
    }

    SourceLine LineAt(std::ptrdiff_t offset) const
    {
        return {m_file, 1 + static_cast<int>(std::ranges::lower_bound(m_lineEnds, offset) - m_lineEnds.begin())};
    }

    XmlElement Read(pugi::xml_node node, int depth = 0) const
    {
        XmlElement element{.tag = node.name(), .source = LineAt(node.offset_debug())};
        // Attributes get the line on which their element starts, even if written further down.
        for (const pugi::xml_attribute attribute : node.attributes())
            element.attributes.push_back({attribute.name(), attribute.value(), element.source});
        for (const pugi::xml_node child : node.children()) {
            if (child.type() != pugi::node_element)
                LineAt(child.offset_debug()).Error("text between elements means nothing; put it in an attribute");
            else if (depth == MaxDepth)
                element.source.Error("the elements are nested too deeply");
            else
                element.children.push_back(Read(child, depth + 1));
        }
        return element;
    }

private:
    std::string_view m_file;
    std::vector<std::ptrdiff_t> m_lineEnds;
};

} // namespace

std::shared_ptr<const XmlElement> XmlElement::Load(std::string_view path, std::string_view extension)
{
    static ResourceCache<std::shared_ptr<const XmlElement>> cache;
    const std::string file = std::string(path).append(extension);
    // Null is cached as well, so a malformed file is parsed and reported once until the folders
    // change.
    return cache.Get(file, [&]() -> std::shared_ptr<const XmlElement> {
        const auto text = Resources::ReadText(path, extension);
        if (!text)
            return nullptr;
        const XmlReader reader(InternFileName(file), *text);
        pugi::xml_document document;
        if (const auto result = document.load_buffer(text->data(), text->size()); !result) {
            reader.LineAt(result.offset).Error(result.description());
            return nullptr;
        }
        return std::make_shared<XmlElement>(reader.Read(document.document_element()));
    });
}
