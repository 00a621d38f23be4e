#pragma once

#include "engine/resources/Resources.h"
#include "engine/scene/Attributes.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

/// An element of a template, style or clip file, which remembers where it was written.
struct XmlElement {
    std::string tag;
    std::vector<Attribute> attributes;
    std::vector<XmlElement> children;
    SourceLine source;

    /// The root element, read once. Null when there is no such file, or, with an error logged, when it is malformed.
    static std::shared_ptr<const XmlElement> Load(std::string_view path, std::string_view extension);
};

/// Remembers what was made from each resource path, until the resource folders change.
template <class T>
class ResourceCache {
public:
    template <class Make>
    T Get(std::string_view path, Make make)
    {
        if (std::exchange(m_generation, Resources::Generation()) != Resources::Generation())
            m_entries.clear();
        if (const auto entry = m_entries.find(path); entry != m_entries.end())
            return entry->second;
        return m_entries.emplace(path, make()).first->second;
    }

private:
    std::map<std::string, T, std::less<>> m_entries;
    int m_generation = 0;
};
