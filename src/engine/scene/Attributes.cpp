/*
 * Turns the text of attributes into typed values, and says where in the asset files a bad one was
 * written. `Attributes` looks a name up, marks it as read and hands its text to the `ParseValue`
 * overload for the wanted type; a failure goes through `Reject` to the `SourceLine` of that
 * attribute. `ReportUnread` goes by those marks, so it belongs after the element's node and
 * components have read what they take.
 */
#include "engine/scene/Attributes.h"

#include "engine/base/Log.h"

#include <charconv>
#include <cmath>

namespace {

template <class T, class... Base>
bool ParseNumber(std::string_view text, T& value, Base... base)
{
    // Parsed into a local, so that `value` keeps its old content on failure.
    T parsed{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed, base...);
    // `from_chars` stops at the first character that does not fit, so only the check of `end`
    // refuses "12px". It also takes "inf" and "nan" for a float, which `isfinite` refuses.
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(static_cast<double>(parsed)))
        return false;
    value = parsed;
    return true;
}

/// None when any word is no number.
std::vector<float> Numbers(std::string_view text)
{
    std::vector<float> numbers;
    // A bad word leaves the list empty, as blank text does, so the callers refuse both by checking
    // the size.
    ParseValue(text, numbers);
    return numbers;
}

} // namespace

void SourceLine::Error(std::string_view message) const
{
    if (givenBy)
        Log::Error("{}{}:{}, where {}", *givenBy, file, line, message);
    else
        Log::Error("{}:{}: {}", file, line, message);
}

std::shared_ptr<const std::string> SourceLine::Gives(std::string_view name, std::string_view value) const
{
    const std::string_view verb = givenBy ? ", which gives" : " gives";
    // Ends in " to ", so that the next place can be appended directly. Passed on twice, a value
    // reads `A.xml:3 gives w="1" to B.xml:5, which gives h="1" to `.
    return std::make_shared<const std::string>(
        fmt::format("{}{}:{}{} {}=\"{}\" to ", givenBy ? *givenBy : std::string(), file, line, verb, name, value));
}

// The words are views into `text` and must not outlive it.
std::vector<std::string_view> SplitWords(std::string_view text)
{
    constexpr std::string_view Space = " \t\r\n";
    std::vector<std::string_view> words;
    for (std::size_t start = text.find_first_not_of(Space); start != text.npos;) {
        const std::size_t end = text.find_first_of(Space, start);
        // For the last word `end` may be `npos`; `substr` then cuts at the end of the text, and
        // the next search finds nothing, which ends the loop.
        words.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(Space, end);
    }
    return words;
}

bool ParseValue(std::string_view text, bool& value)
{
    if (text != "true" && text != "false")
        return false;
    value = text == "true";
    return true;
}

bool ParseValue(std::string_view text, int& value)
{
    return ParseNumber(text, value);
}

bool ParseValue(std::string_view text, float& value)
{
    return ParseNumber(text, value);
}

bool ParseValue(std::string_view text, std::string& value)
{
    value = text;
    return true;
}

bool ParseValue(std::string_view text, Vec2& value)
{
    const auto numbers = Numbers(text);
    if (numbers.size() != 1 && numbers.size() != 2)
        return false;
    // With one number, front and back are the same element: "3" gives (3, 3).
    value = {numbers.front(), numbers.back()};
    return true;
}

bool ParseValue(std::string_view text, Vec3& value)
{
    const auto numbers = Numbers(text);
    if (numbers.size() != 2 && numbers.size() != 3)
        return false;
    value = {numbers[0], numbers[1], numbers.size() == 3 ? numbers[2] : 0};
    return true;
}

bool ParseValue(std::string_view text, Insets& value)
{
    const auto numbers = Numbers(text);
    // Two numbers are horizontal, then vertical: "10 20" gives left 10, top 20, right 10, bottom
    // 20. One number serves all four sides.
    if (numbers.size() == 4)
        value = {numbers[0], numbers[1], numbers[2], numbers[3]};
    else if (numbers.size() == 1 || numbers.size() == 2)
        value = {numbers.front(), numbers.back(), numbers.front(), numbers.back()};
    else
        return false;
    return true;
}

bool ParseValue(std::string_view text, Color& value)
{
    std::uint32_t bits = 0;
    // The length is checked first, so `text[0]` exists and at most eight hex digits remain, which
    // fit in 32 bits.
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#' || !ParseNumber(text.substr(1), bits, 16))
        return false;
    // In the long form the lowest byte is the opacity: "#ff000080" gives the colour ff0000 with
    // 128 / 255, about 0.5.
    value = text.size() == 7 ? Color::FromRgb(bits) : Color::FromRgb(bits >> 8, float(bits & 255) / 255);
    return true;
}

// Keeps a reference to the list, not a copy: the list must outlive this object and keep its
// length, since `m_wasRead` has one flag for each entry.
Attributes::Attributes(const std::vector<Attribute>& attributes, SourceLine source)
    : m_attributes(attributes), m_wasRead(attributes.size()), m_source(source)
{
}

// Does not count as reading: an attribute that is only asked about here is still reported by
// `ReportUnread`.
bool Attributes::Has(std::string_view name) const
{
    return std::ranges::find(m_attributes, name, &Attribute::name) != m_attributes.end();
}

const std::string* Attributes::Find(std::string_view name) const
{
    const auto attribute = std::ranges::find(m_attributes, name, &Attribute::name);
    if (attribute == m_attributes.end())
        return nullptr;
    // Only the first of two attributes with the same name is found, so the second stays unread.
    m_wasRead[attribute - m_attributes.begin()] = true;
    return &attribute->value;
}

void Attributes::Error(std::string_view name, std::string_view message) const
{
    const auto attribute = std::ranges::find(m_attributes, name, &Attribute::name);
    (attribute == m_attributes.end() ? m_source : attribute->source).Error(message);
}

// The attribute must be present, since the result of `Find` is dereferenced; `Read` and
// `ReadChoice` make sure of that. Returns false so that they can pass it straight on.
bool Attributes::Reject(std::string_view name, std::string_view expected) const
{
    if (expected.empty())
        Error(name, fmt::format("{}=\"{}\" is malformed, or names something that does not exist", name, *Find(name)));
    else
        Error(name, fmt::format("{} must be {}, not \"{}\"", name, expected, *Find(name)));
    return false;
}

void Attributes::ReportUnread() const
{
    // Logged where the attribute was written, which may differ from the place of the element, so
    // the message names both.
    for (std::size_t i = 0; i < m_attributes.size(); ++i)
        if (!m_wasRead[i])
            m_attributes[i].source.Error(fmt::format("nothing on the element at {}:{} takes the attribute \"{}\"",
                                                     m_source.file, m_source.line, m_attributes[i].name));
}
