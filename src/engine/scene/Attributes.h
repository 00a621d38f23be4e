#pragma once

#include "engine/base/Math.h"
#include "engine/base/NamedEnum.h"

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

/// A place in an asset file.
struct SourceLine {
    std::string_view file;
    int line = 0;
    /// For a value that came through template parameters: where it was given, and each file that passed it on, as
    /// `UI/Foo.xml:12 gives w="wide" to `. Null for a value written where it stands.
    std::shared_ptr<const std::string> givenBy;

    /// Logs "file:line: message" as an error; a value given from elsewhere is logged as "UI/Foo.xml:12 gives w="wide"
    /// to file:line, where message".
    void Error(std::string_view message) const;
    /// The place of a value that this place gives on to another file as the parameter `name`.
    std::shared_ptr<const std::string> Gives(std::string_view name, std::string_view value) const;
};

struct Attribute {
    std::string name;
    std::string value;
    SourceLine source;
};

/// Splits at white space.
std::vector<std::string_view> SplitWords(std::string_view text);

// How values are written in templates and clips. Each leaves `value` alone and returns false on a malformed text.
// Overload it to read another type.
bool ParseValue(std::string_view text, bool& value);
bool ParseValue(std::string_view text, int& value);
bool ParseValue(std::string_view text, float& value);
bool ParseValue(std::string_view text, std::string& value);
/// "x y", or one number for both.
bool ParseValue(std::string_view text, Vec2& value);
/// "x y z", or "x y" with z 0.
bool ParseValue(std::string_view text, Vec3& value);
/// "left top right bottom", "horizontal vertical", or one number for all.
bool ParseValue(std::string_view text, Insets& value);
/// "#rrggbb" or "#rrggbbaa".
bool ParseValue(std::string_view text, Color& value);

template <NamedEnum E>
bool ParseValue(std::string_view text, E& value)
{
    const auto parsed = ParseEnum<E>(text);
    value = parsed.value_or(value);
    return parsed.has_value();
}

/// Words apart by white space.
template <class T>
bool ParseValue(std::string_view text, std::vector<T>& values)
{
    std::vector<T> parsed;
    for (const std::string_view word : SplitWords(text))
        if (!ParseValue(word, parsed.emplace_back()))
            return false;
    values = std::move(parsed);
    return true;
}

/// The attributes of one element, as its node and components read them. One that nobody reads is reported as unknown.
class Attributes {
public:
    Attributes(const std::vector<Attribute>& attributes, SourceLine source);

    bool Has(std::string_view name) const;
    /// The text as written; null when absent.
    const std::string* Find(std::string_view name) const;

    /// Leaves `value` alone and returns false when the attribute is absent, or malformed, which is logged.
    template <class T>
    bool Read(std::string_view name, T& value) const
    {
        const std::string* text = Find(name);
        return text && (ParseValue(*text, value) || Reject(name, Expected<T>()));
    }
    template <class T>
    T Get(std::string_view name, T fallback) const
    {
        Read(name, fallback);
        return fallback;
    }
    /// For an attribute that is one of a few words.
    template <class T>
    bool ReadChoice(std::string_view name, T& value,
                    std::initializer_list<std::pair<std::string_view, T>> choices) const
    {
        const std::string* text = Find(name);
        if (!text)
            return false;
        for (const auto& [word, choice] : choices) {
            if (word == *text) {
                value = choice;
                return true;
            }
        }
        std::string words;
        for (const auto& choice : choices)
            words += (words.empty() ? "one of " : ", ") + std::string(choice.first);
        return Reject(name, words);
    }

    /// Logs an error at the line where the attribute was written.
    void Error(std::string_view name, std::string_view message) const;
    const SourceLine& Source() const { return m_source; }
    void ReportUnread() const;

private:
    /// What a value of type T is written as, for the message of a malformed one; empty when there is no short way to
    /// say.
    template <class T>
    static std::string Expected()
    {
        if constexpr (std::is_same_v<T, bool>)
            return "true or false";
        else if constexpr (std::is_arithmetic_v<T>)
            return "a number";
        else if constexpr (std::is_same_v<T, Color>)
            return "a colour, written #rrggbb or #rrggbbaa";
        else if constexpr (std::is_same_v<T, Vec2>)
            return "two numbers";
        else if constexpr (requires { T::Written; })
            return std::string(T::Written);
        else if constexpr (requires { typename T::value_type; } && !std::is_same_v<T, std::string>)
            return Expected<typename T::value_type>().empty() ? std::string()
                                                              : "words, each " + Expected<typename T::value_type>();
        else
            return {};
    }
    bool Reject(std::string_view name, std::string_view expected) const;

    const std::vector<Attribute>& m_attributes;
    mutable std::vector<bool> m_wasRead;
    SourceLine m_source;
};
