#pragma once

#include <string>
#include <typeinfo>

/// A class's name as it is written in the source.
const std::string& TypeName(const std::type_info& type);

template <class T>
const std::string& TypeName()
{
    return TypeName(typeid(T));
}
