#pragma once

#include <string_view>

/// The name of a class or an enumeration as it is declared.
template <class T>
constexpr std::string_view TypeName()
{
    constexpr std::string_view Marker = "T = ";
    std::string_view name = __PRETTY_FUNCTION__;
    name.remove_prefix(name.find(Marker) + Marker.size());
    return name.substr(0, name.find_first_of(";]"));
}
