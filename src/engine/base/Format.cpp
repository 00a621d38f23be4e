/*
 * Fills placeholders such as "{0:F2}" in a text. FormatSpan walks the pattern, FillPlaceholder
 * picks the argument, and ToText hands its value to the Writer overload for its type. Numbers are
 * written out as plain digits first, and Restyle then rounds, pads and groups those characters as
 * the parsed style asks. Times go to their own ToString instead.
 */
#include "engine/base/Format.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

namespace {

constexpr size_t NoPosition = std::string_view::npos;

std::optional<size_t> ParseCount(std::string_view text)
{
    // The narrow type bounds the result: "12" gives 12, while "", "-1", "3x" and "256" give
    // nothing.
    uint8_t count = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, count);
    if (error != std::errc() || stop != end)
        return std::nullopt;
    return count;
}

struct NumberStyle {
    size_t leastWholeDigits = 1;
    size_t leastDecimals = 0;
    // With no limit set, substr keeps all the written decimals.
    size_t mostDecimals = NoPosition;
    bool groupsThousands = false;
};

NumberStyle ParseNumberStyle(std::string_view style)
{
    if (style.empty())
        return {};
    const std::optional<size_t> count = ParseCount(style.substr(1));
    // "D5" writes 42 as 00042.
    if (style.front() == 'D')
        return {.leastWholeDigits = count.value_or(1)};
    // Without a count these show two decimals: "N" writes 1234.5 as 1,234.50.
    if (style.front() == 'F' || style.front() == 'N')
        return {1, count.value_or(2), count.value_or(2), style.front() == 'N'};

    // Otherwise the style is a picture of the number. "#,##0.0#" asks for at least one whole
    // digit, one to two decimals and grouping, so 1234.567 becomes 1,234.57.
    const size_t point = style.find('.');
    const std::string_view whole = style.substr(0, point);
    const std::string_view decimals = point == NoPosition ? "" : style.substr(point + 1);
    return {static_cast<size_t>(std::ranges::count(whole, '0')), static_cast<size_t>(std::ranges::count(decimals, '0')),
            decimals.size(), whole.find(',') != NoPosition};
}

void AddOne(std::string& digits)
{
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
        if (*digit != '9') {
            ++*digit;
            return;
        }
        *digit = '0';
    }
    // Reached only when each digit was a 9 and is now 0: "99" becomes "100".
    digits.insert(0, "1");
}

/// Works on the written digits, so that 2.675f rounds as it reads and not as its nearest binary value does.
std::string Restyle(std::string_view number, const NumberStyle& style)
{
    const bool isNegative = number.starts_with('-');
    number.remove_prefix(isNegative ? 1 : 0);
    const size_t point = number.find('.');
    const std::string_view written = point == NoPosition ? "" : number.substr(point + 1);
    const std::string_view kept = written.substr(0, style.mostDecimals);

    std::string digits = std::string(number.substr(0, point)).append(kept);
    // The first dropped digit decides, with halves going away from zero: 2.675 at two decimals
    // keeps "267" and becomes "268".
    if (kept.size() < written.size() && written[kept.size()] >= '5')
        AddOne(digits);

    // Split by counting from the end, since a carry can add a digit in front: 9.99 at one decimal
    // goes from "99" to "100", which is 10 and 0.
    std::string whole = digits.substr(0, digits.size() - kept.size());
    std::string decimals = digits.substr(whole.size());
    // If there are only zeros the search gives npos and the whole part is emptied. Below, npos + 1
    // wraps to 0 and empties the decimals likewise.
    whole.erase(0, whole.find_first_not_of('0'));
    decimals.erase(decimals.find_last_not_of('0') + 1);
    // A negative number that rounds to nothing loses its sign: -0.001 under "F2" is 0.00.
    const bool showsSign = isNegative && !(whole.empty() && decimals.empty());

    whole.insert(0, std::max(whole.size(), style.leastWholeDigits) - whole.size(), '0');
    decimals.resize(std::max(decimals.size(), style.leastDecimals), '0');
    // Goes from right to left, so that a comma does not shift the places still to come: 1234567
    // gets one at 4 and then at 1.
    for (size_t end = whole.size(); style.groupsThousands && end > 3; end -= 3)
        whole.insert(end - 3, ",");
    return (showsSign ? "-" : "") + whole + (decimals.empty() ? "" : ".") + decimals;
}

/// Rounds to the digits that the type can be trusted with, so that 0.1f * 3 reads "0.3".
template <std::floating_point Real>
std::string WriteReal(Real value, int significantDigits, std::string_view style)
{
    if (!std::isfinite(value))
        return std::isnan(value) ? "NaN" : (value < 0 ? "-Infinity" : "Infinity");

    // In fixed notation a very large or very small double takes more than 300 characters.
    std::array<char, 400> buffer;
    char* const first = buffer.data();
    char* const last = first + buffer.size();
    char* end = std::to_chars(first, last, value, std::chars_format::scientific, significantDigits - 1).ptr;
    // Starts as the value itself because the largest doubles round up out of range, and from_chars
    // then leaves it untouched.
    double rounded = value;
    std::from_chars(first, end, rounded);
    end = std::to_chars(first, last, rounded, std::chars_format::fixed).ptr;
    return Restyle({first, end}, ParseNumberStyle(style));
}

struct Writer {
    std::string operator()(int64_t value) const { return Restyle(std::to_string(value), ParseNumberStyle(style)); }
    std::string operator()(float value) const { return WriteReal(value, 7, style); }
    std::string operator()(double value) const { return WriteReal(value, 15, style); }
    std::string operator()(const std::string& text) const { return text; }
    std::string operator()(const auto& time) const { return style.empty() ? time.ToString() : time.ToString(style); }

    std::string_view style;
};

std::optional<std::string> FillPlaceholder(std::string_view inside, std::span<const FormatArg> arguments)
{
    // Only the first colon separates, so "1:hh:mm" passes on "hh:mm" whole.
    const size_t colon = inside.find(':');
    const std::optional<size_t> index = ParseCount(inside.substr(0, colon));
    if (!index || *index >= arguments.size())
        return std::nullopt;
    return arguments[*index].ToText(colon == NoPosition ? "" : inside.substr(colon + 1));
}

} // namespace

std::string FormatArg::ToText(std::string_view style) const
{
    return std::visit(Writer{style}, m_value);
}

std::string FormatSpan(std::string_view pattern, std::span<const FormatArg> arguments)
{
    std::string text;
    for (std::string_view rest = pattern; !rest.empty();) {
        const size_t close = rest.front() == '{' ? rest.find('}') : NoPosition;
        // Doubled braces are tested before placeholders, so "{{0}}" comes out as "{0}".
        if (rest.starts_with("{{") || rest.starts_with("}}")) {
            text += rest.front();
            rest.remove_prefix(2);
        } else if (close != NoPosition) {
            const std::string_view placeholder = rest.substr(0, close + 1);
            const std::optional<std::string> value = FillPlaceholder(rest.substr(1, close - 1), arguments);
            if (!value)
                Log::Error("The text \"{}\" was given no value for {}", pattern, placeholder);
            // An unfilled placeholder stays visible in the text.
            text += value ? *value : placeholder;
            rest.remove_prefix(placeholder.size());
        } else {
            // A lone brace is copied like any other character.
            text += rest.front();
            rest.remove_prefix(1);
        }
    }
    return text;
}
