#pragma once

#include <fmt/core.h>

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

/// The names and values of an enumeration, read from the text of its declaration.
class EnumTable {
public:
    struct Entry {
        std::string_view name;
        int value = 0;
    };

    /// Both texts must outlive the table. A value is a whole-number literal or an earlier name.
    EnumTable(std::string_view typeName, std::string_view declaration);

    std::string_view TypeName() const { return m_typeName; }
    const std::vector<Entry>& Entries() const { return m_entries; }
    bool Contains(int value) const;
    /// The first name with this value, or the value in decimal when it has none.
    std::string NameOf(int value) const;
    /// Takes a name in its exact case, or a number, which need not have a name.
    std::optional<int> Parse(std::string_view text) const;

private:
    std::string_view m_typeName;
    std::vector<Entry> m_entries;
};

/// Declares `enum class Name : int` whose values know their names: `NAMED_ENUM(Mood, Calm = 0, Happy, None = -1);`
#define NAMED_ENUM(Name, ...) NAMED_ENUM_DECLARE([[maybe_unused]] inline, Name, #__VA_ARGS__, __VA_ARGS__)
/// The same, inside a class.
#define NAMED_MEMBER_ENUM(Name, ...) NAMED_ENUM_DECLARE([[maybe_unused]] friend, Name, #__VA_ARGS__, __VA_ARGS__)

#define NAMED_ENUM_DECLARE(specifier, Name, declaration, ...)                                                          \
    enum class Name : int { __VA_ARGS__ };                                                                             \
    specifier const EnumTable& DescribeEnum(Name)                                                                      \
    {                                                                                                                  \
        static const EnumTable table(#Name, declaration);                                                              \
        return table;                                                                                                  \
    }                                                                                                                  \
    static_assert(true, "takes the closing semicolon")

template <typename E>
concept NamedEnum = std::is_enum_v<E> && requires(E value)
{
    DescribeEnum(value);
};

/// The value's name, or its number in decimal when it has none.
template <NamedEnum E>
std::string EnumName(E value)
{
    return DescribeEnum(value).NameOf(static_cast<int>(value));
}

template <NamedEnum E>
bool IsEnumDefined(E value)
{
    return DescribeEnum(value).Contains(static_cast<int>(value));
}

/// Takes a name in its exact case, or a number, which need not have a name.
template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view text)
{
    if (const std::optional<int> value = DescribeEnum(E{}).Parse(text))
        return static_cast<E>(*value);
    return std::nullopt;
}

/// Every value, in the order declared.
template <NamedEnum E>
std::vector<E> EnumValues()
{
    std::vector<E> values;
    for (const EnumTable::Entry& entry : DescribeEnum(E{}).Entries())
        values.push_back(static_cast<E>(entry.value));
    return values;
}

template <NamedEnum E>
int EnumCount()
{
    return static_cast<int>(DescribeEnum(E{}).Entries().size());
}

template <NamedEnum E>
std::string_view EnumTypeName()
{
    return DescribeEnum(E{}).TypeName();
}

/// Lets the log print a named enumeration by name.
template <NamedEnum E>
struct fmt::formatter<E> {
    constexpr auto parse(fmt::format_parse_context& context) { return context.begin(); }
    auto format(E value, fmt::format_context& context) const
    {
        return fmt::format_to(context.out(), "{}", EnumName(value));
    }
};
