/*
 * Builds the type descriptions that NrbfWriter puts into a stream. Collection goes through
 * Generic, and Generic through Class, so the library alone decides the kind of a class type, in
 * one place.
 */
#include "core/nrbf/NrbfType.h"

#include "core/nrbf/NrbfReader.h"

#include <fmt/core.h>

NrbfType NrbfType::Class(std::string name, NrbfLibrary library)
{
    // Numerics is not a system class here: like Game it gets the kind Class, for which the writer
    // declares a library.
    const NrbfKind kind = library == NrbfLibrary::System ? NrbfKind::SystemClass : NrbfKind::Class;
    return {.kind = kind, .name = std::move(name), .assembly = library};
}

NrbfType NrbfType::Generic(std::string_view name, NrbfLibrary library, std::initializer_list<NrbfType> arguments)
{
    std::string list;
    // Each argument has its own brackets, with a comma before all but the first, as in "[A,
    // library],[B, library]".
    for (const NrbfType& argument : arguments)
        list += fmt::format("{}[{}, {}]", list.empty() ? "" : ",", argument.name, LibraryName(argument.assembly));
    return Class(fmt::format("{}`{}[{}]", name, arguments.size(), list), library);
}

NrbfType NrbfType::Collection(std::string_view name, std::initializer_list<NrbfType> arguments)
{
    return Generic(fmt::format("System.Collections.Generic.{}", name), NrbfLibrary::System, arguments);
}

std::string_view NrbfType::LibraryName(NrbfLibrary library)
{
    switch (library) {
    case NrbfLibrary::System:
        return "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
    case NrbfLibrary::Numerics:
        return "System.Numerics, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
    default:
        return "Cloverfold, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
    }
}

NrbfType NrbfType::ArrayOf() const
{
    NrbfType array = *this;
    array.name += "[]";
    // Other elements keep their kind, and only the name tells that it is an array.
    if (kind == NrbfKind::Primitive)
        array.kind = NrbfKind::PrimitiveArray;
    return array;
}

// The plain name is made from the member `type`, which is declared first and so already built,
// because `classType` has been moved from.
NrbfClass::NrbfClass(NrbfType classType, std::vector<Member> classMembers)
    : type(std::move(classType)), members(std::move(classMembers)), plainName(NrbfReader::WithoutLibraries(type.name))
{
}
