#pragma once

#include <cmath>
#include <concepts>
#include <limits>
#include <optional>
#include <type_traits>
#include <utility>

/// Converts between numbers and enumerations where a static_cast would wrap around or be undefined:
/// `ValueCastTo<int>::From(seconds)`.
template <class To>
class ValueCastTo {
public:
    /// Nothing when the value does not fit. A whole number drops the fraction, and a real number may round.
    template <class Value>
    static std::optional<To> From(Value value)
    {
        if constexpr (std::is_enum_v<Value>) {
            return From(static_cast<std::underlying_type_t<Value>>(value));
        } else if constexpr (std::is_enum_v<To>) {
            const auto number = ValueCastTo<std::underlying_type_t<To>>::From(value);
            return number ? std::optional(static_cast<To>(*number)) : std::nullopt;
        } else {
            return Fits(value) ? std::optional(static_cast<To>(value)) : std::nullopt;
        }
    }

private:
    template <class Number>
    static bool Fits(Number number)
    {
        using Limits = std::numeric_limits<To>;
        if constexpr (std::floating_point<To>) {
            return !std::isfinite(number) || std::fabs(number) <= Limits::max();
        } else if constexpr (std::integral<Number>) {
            return std::in_range<To>(number);
        } else {
            // A real number holds this power of two exactly, but not always the largest value just below it.
            const Number pastLargest = std::ldexp(Number{1}, Limits::digits);
            return std::trunc(number) >= static_cast<Number>(Limits::min()) && number < pastLargest;
        }
    }
};
