/*
 * Demangles a type's name the first time it is asked for and keeps it in a table that never drops
 * an entry, so the reference returned stays valid.
 */
#include "engine/base/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeindex>
#include <unordered_map>

const std::string& TypeName(const std::type_info& type)
{
    static std::unordered_map<std::type_index, std::string> names;
    const auto [entry, isNew] = names.try_emplace(type);
    if (isNew) {
        const std::unique_ptr<char, decltype(&std::free)> readable(
            abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
        entry->second = readable ? readable.get() : type.name();
    }
    return entry->second;
}
