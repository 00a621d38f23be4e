#pragma once

#include <cstdint>

// The numbers of the MS-NRBF stream format, as far as a save can hold them.

enum class NrbfRecord : std::uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17,
};

/// How a member or an array's element is declared.
enum class NrbfKind : std::uint8_t {
    Primitive,
    String,
    Object,
    SystemClass,
    Class,
    ObjectArray,
    StringArray,
    PrimitiveArray
};

enum class NrbfPrimitive : std::uint8_t {
    None = 0,
    Boolean = 1,
    Byte = 2,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
};

struct NrbfFormat {
    static constexpr int MajorVersion = 1;
    static constexpr int MinorVersion = 0;
    /// A string's length is written seven bits to a byte, with the eighth saying that more follow.
    static constexpr int LengthBits = 7;
    static constexpr unsigned LengthContinues = 1u << LengthBits;

    /// In bytes; 0 for a number that is no fixed-size primitive.
    static constexpr int SizeOf(NrbfPrimitive primitive)
    {
        using enum NrbfPrimitive;
        switch (primitive) {
        case Boolean:
        case Byte:
        case SByte:
            return 1;
        case Int16:
        case UInt16:
            return 2;
        case Int32:
        case UInt32:
        case Single:
            return 4;
        case Double:
        case Int64:
        case UInt64:
        case TimeSpan:
        case DateTime:
            return 8;
        default:
            return 0;
        }
    }
};
