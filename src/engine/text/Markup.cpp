/*
 * Turns a label's source into plain text plus byte spans that carry colour and size. Parse first
 * mends the UTF-8, then a Parser, good for one source, walks it byte by byte: a tag it accepts
 * changes one of two stacks, and other bytes are added to the text unless they are spare. Just
 * before a stack changes, the stretch written since the last change is closed as a span with the
 * values then on top. Spans therefore come out in order and do not overlap, which the lookup in
 * TextLayout.cpp relies on.
 */
#include "engine/text/Markup.h"

#include <algorithm>
#include <charconv>
#include <glib.h>
#include <map>

namespace {

constexpr int LargestSize = 500;

// All of the digits must be used up, so "12px", an empty value or a leading blank gives nothing
// rather than part of a number.
template <class Number>
std::optional<Number> ParseWhole(std::string_view digits, int base)
{
    Number value{};
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, base);
    return error == std::errc{} && end == digits.data() + digits.size() ? std::optional(value) : std::nullopt;
}

std::optional<uint32_t> ParseColor(std::string_view value)
{
    // Named colours are the palette's, which read well on cream.
    static const std::map<std::string_view, uint32_t> named{
        {"red", 0xE8584BFF},    {"green", 0x4C9F30FF}, {"blue", 0x2B8CD9FF},  {"yellow", 0xFFC93CFF},
        {"orange", 0xF28C28FF}, {"white", 0xFFFFFFFF}, {"black", 0x000000FF}, {"grey", 0x8C8C8CFF}};
    if (const auto found = named.find(value); found != named.end())
        return found->second;
    if (!value.starts_with('#'))
        return std::nullopt;
    const std::string_view digits = value.substr(1);
    const auto number = ParseWhole<uint32_t>(digits, 16);
    // Six digits get full opacity: "#E8584B" becomes 0xE8584BFF. Eight are taken as they stand;
    // any other count is refused, and the tag then stays in the text.
    if (number && digits.size() == 6)
        return *number << 8 | 0xFF;
    return digits.size() == 8 ? number : std::nullopt;
}

std::string MakeValidUtf8(std::string_view text)
{
    char* mended = g_utf8_make_valid(text.data(), static_cast<gssize>(text.size()));
    std::string result = mended;
    g_free(mended);
    return result;
}

class Parser {
public:
    Markup Parse(std::string_view source)
    {
        while (!source.empty()) {
            // In "<a <color=red>" the first ">" gives "a <color=red", which is no tag. Just the
            // "<" is then written as text, so the real tag is still found further on.
            const size_t close = source.front() == '<' ? source.find('>') : std::string_view::npos;
            if (close != std::string_view::npos && TakeTag(source.substr(1, close - 1))) {
                source.remove_prefix(close + 1);
                continue;
            }
            if (source.starts_with(NoBreakSpace))
                DropSpaceAtEnd();
            if (!source.starts_with("\r\n") && !IsSpareSpace(source.front()))
                m_result.text += source.front();
            source.remove_prefix(1);
        }
        DropSpaceAtEnd();
        EndSpan();
        // Dropping a space can empty a span already stored: in "a<color=red> </color>" the span
        // from 1 to 2 shrinks to nothing.
        std::erase_if(m_result.spans, [](const Markup::Span& span) { return span.begin >= span.end; });
        return std::move(m_result);
    }

private:
    static constexpr std::string_view NoBreakSpace = "\u00A0", FirstStrongIsolate = "\u2068", PopIsolate = "\u2069";

    /// A key that stands alone and also joins another ends in a space ("Time Ticket " before "(1 d)"); where the
    /// format already has one, or nothing follows, that space would show as a gap. The marks that set a number or a
    /// name apart in right-to-left text take no room, so a space on either side of them still counts.
    bool IsSpareSpace(char c) const
    {
        const std::string_view shown = WithoutMarksAtEnd();
        return c == ' ' && (shown.empty() || shown.ends_with(' ') || shown.ends_with(NoBreakSpace));
    }

    std::string_view WithoutMarksAtEnd() const
    {
        std::string_view text = m_result.text;
        while (text.ends_with(FirstStrongIsolate) || text.ends_with(PopIsolate))
            text.remove_suffix(FirstStrongIsolate.size());
        return text;
    }

    void DropSpaceAtEnd()
    {
        // The space may lie before trailing marks, so every offset beyond it moves down by one,
        // including the start of the span still open. An offset equal to the space's own stays.
        for (std::string_view shown = WithoutMarksAtEnd(); shown.ends_with(' '); shown = WithoutMarksAtEnd()) {
            const size_t at = shown.size() - 1;
            m_result.text.erase(at, 1);
            for (Markup::Span& span : m_result.spans) {
                span.begin -= span.begin > at ? 1 : 0;
                span.end -= span.end > at ? 1 : 0;
            }
            m_spanBegin -= m_spanBegin > at ? 1 : 0;
        }
    }

    bool TakeTag(std::string_view tag)
    {
        // Colours and sizes are stacked apart, so their tags may close in any order. A closing tag
        // with nothing open is refused and shows as text.
        if (tag == "/color")
            return Pop(m_colors);
        if (tag == "/size")
            return Pop(m_sizes);
        const size_t equals = tag.find('=');
        if (equals == std::string_view::npos)
            return false;
        const std::string_view name = tag.substr(0, equals);
        const std::string_view value = tag.substr(equals + 1);
        if (name == "color")
            return Push(m_colors, ParseColor(value));
        const auto size = ParseWhole<int>(value, 10);
        // A failed parse is an empty optional, which compares less than any number, so the test
        // against 0 refuses it as well.
        return name == "size" && size > 0 && size <= LargestSize && Push(m_sizes, size);
    }

    template <class Value>
    bool Push(std::vector<Value>& stack, std::optional<Value> value)
    {
        if (!value)
            return false;
        // This must come before the push, or the text already written would take the new value.
        EndSpan();
        stack.push_back(*value);
        return true;
    }

    template <class Value>
    bool Pop(std::vector<Value>& stack)
    {
        if (stack.empty())
            return false;
        EndSpan();
        stack.pop_back();
        return true;
    }

    void EndSpan()
    {
        Markup::Span span{m_spanBegin, m_result.text.size()};
        m_spanBegin = span.end;
        if (!m_colors.empty())
            span.color = m_colors.back();
        if (!m_sizes.empty())
            span.size = static_cast<float>(m_sizes.back());
        if (span.end > span.begin && (span.color || span.size))
            m_result.spans.push_back(span);
    }

    Markup m_result;
    std::vector<uint32_t> m_colors;
    std::vector<int> m_sizes;
    size_t m_spanBegin = 0;
};

} // namespace

Markup Markup::Parse(std::string_view source)
{
    return source.empty() ? Markup{} : Parser().Parse(MakeValidUtf8(source));
}
