#pragma once

#include "core/nrbf/NrbfFormat.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

/// Where a stream says that a class comes from.
enum class NrbfLibrary { System, Numerics, Game };

/// A type as a stream declares it. The names are those that other MS-NRBF serialisers know.
struct NrbfType {
    NrbfKind kind = NrbfKind::Class;
    /// Of a primitive, or of a primitive array's elements.
    NrbfPrimitive primitive = NrbfPrimitive::None;
    std::string name;
    /// The library (assembly) that the class comes from.
    NrbfLibrary assembly = NrbfLibrary::System;

    static NrbfType Class(std::string name, NrbfLibrary library);
    /// "List" and int give "List`1[[System.Int32, mscorlib, ...]]".
    static NrbfType Generic(std::string_view name, NrbfLibrary library, std::initializer_list<NrbfType> arguments);
    static NrbfType Collection(std::string_view name, std::initializer_list<NrbfType> arguments);
    static std::string_view LibraryName(NrbfLibrary library);

    NrbfType ArrayOf() const;
};

/// A class with its members, in the order in which their values are written.
struct NrbfClass {
    struct Member {
        std::string_view name;
        NrbfType type;
    };

    NrbfClass(NrbfType classType, std::vector<Member> classMembers);

    NrbfType type;
    std::vector<Member> members;
    /// What a reader compares.
    std::string plainName;
};
