#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/NamedEnum.h"

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

/// One value for Format: a number, a text, a named enumeration, a time, or anything with ToString().
class FormatArg {
public:
    template <std::integral Integer>
    FormatArg(Integer value) : m_value(static_cast<int64_t>(value))
    {
    }
    FormatArg(bool value) : FormatArg(value ? "True" : "False") {}
    FormatArg(float value) : m_value(value) {}
    FormatArg(double value) : m_value(value) {}
    FormatArg(const char* text) : m_value(std::string(text)) {}
    FormatArg(std::string_view text) : m_value(std::string(text)) {}
    FormatArg(const std::string& text) : m_value(text) {}
    FormatArg(TimeSpan span) : m_value(span) {}
    FormatArg(DateTime time) : m_value(time) {}

    template <NamedEnum E>
    FormatArg(E value) : m_value(EnumName(value))
    {
    }

    template <typename T>
    requires requires(const T& value) { std::string(value.ToString()); }
    FormatArg(const T& value) : m_value(std::string(value.ToString())) {}

    /// The value as text, under what follows the colon in a placeholder.
    std::string ToText(std::string_view style = {}) const;

private:
    std::variant<int64_t, float, double, std::string, TimeSpan, DateTime> m_value;
};

/// Format, for arguments that are only known at run time.
std::string FormatSpan(std::string_view pattern, std::span<const FormatArg> arguments);

/// Fills numbered placeholders, in any order: {0}, {0:00}, {0:D2}, {0:0.00}, {0:0.##}, {0:F1}, {0:N0}, {0:hh\:mm\:ss}.
/// Reals print in their shortest form, halves round away from zero, and nothing depends on the system's locale.
/// "{{" and "}}" are braces. A placeholder with no argument is logged as an error and left as it stands.
template <typename... Values>
std::string Format(std::string_view pattern, const Values&... values)
{
    const std::array<FormatArg, sizeof...(Values)> arguments{FormatArg(values)...};
    return FormatSpan(pattern, arguments);
}
