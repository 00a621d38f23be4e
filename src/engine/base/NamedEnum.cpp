/*
 * Turns the text of an enumeration's value list into name and value pairs, and answers lookups by
 * scanning them in declared order. The constructor resolves written values with the same Parse
 * that callers use, against the entries gathered so far, which is how a value can be an earlier
 * name.
 */
#include "engine/base/NamedEnum.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <charconv>

namespace {

std::string_view WithoutBlanks(std::string_view text)
{
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::optional<int> ParseLiteral(std::string_view text)
{
    const bool isHex = text.starts_with("0x");
    if (isHex)
        text.remove_prefix(2);
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value, isHex ? 16 : 10);
    // Leftover characters fail the whole text, so "12px" is no number; a value too large for int
    // fails too.
    if (error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

} // namespace

EnumTable::EnumTable(std::string_view typeName, std::string_view declaration) : m_typeName(typeName)
{
    while (!WithoutBlanks(declaration).empty()) {
        const std::string_view item = declaration.substr(0, declaration.find(','));
        // Drops the item and its comma. The last item may have no comma, hence the cap at what is
        // left.
        declaration.remove_prefix(std::min(item.size() + 1, declaration.size()));

        const size_t equals = item.find('=');
        const std::string_view name = WithoutBlanks(item.substr(0, equals));
        std::optional<int> value;
        // As in C++, a name without a value follows the one before: "Calm = 4, Happy" makes Happy
        // 5.
        if (equals != std::string_view::npos)
            value = Parse(item.substr(equals + 1));
        else
            value = m_entries.empty() ? 0 : m_entries.back().value + 1;

        if (!value)
            Log::Error("{}::{} must be given a whole-number literal or an earlier name", typeName, name);
        // An unreadable value is stored as 0, so the name stays listed and later names still count
        // on.
        m_entries.push_back({name, value.value_or(0)});
    }
}

bool EnumTable::Contains(int value) const
{
    return std::ranges::find(m_entries, value, &Entry::value) != m_entries.end();
}

std::string EnumTable::NameOf(int value) const
{
    const auto entry = std::ranges::find(m_entries, value, &Entry::value);
    return entry != m_entries.end() ? std::string(entry->name) : std::to_string(value);
}

std::optional<int> EnumTable::Parse(std::string_view text) const
{
    text = WithoutBlanks(text);
    const auto entry = std::ranges::find(m_entries, text, &Entry::name);
    return entry != m_entries.end() ? entry->value : ParseLiteral(text);
}
