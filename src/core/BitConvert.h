#pragma once

#include <type_traits>

template <class T>
concept Enum32 = std::is_enum_v<T> && sizeof(T) == sizeof(int);

/// Turns an enumeration value into its number and back. A number that names no enumerator passes like any other.
struct BitConvert {
    template <Enum32 T>
    static constexpr int Enum32ToInt(T value)
    {
        return static_cast<int>(value);
    }

    template <Enum32 T>
    static constexpr T IntToEnum32(int value)
    {
        return static_cast<T>(value);
    }
};
