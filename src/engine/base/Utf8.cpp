/*
 * Walks UTF-8 through one helper that shortens the view it is given, and length, prefix and
 * decoding loop on it. Encoding goes the other way, and writes U+FFFD for a value that is no valid
 * character.
 */
#include "engine/base/Utf8.h"

#include <glib.h>

#include <array>

namespace {

constexpr char32_t Replacement = U'\uFFFD';

/// Removes the first character from a text that is not empty.
char32_t TakeCharacter(std::string_view& text)
{
    // A zero byte is taken as the character U+0000 without asking GLib.
    const gunichar character =
        text.front() == '\0' ? 0 : g_utf8_get_char_validated(text.data(), static_cast<gssize>(text.size()));
    const bool isValid = g_unichar_validate(character);
    // GLib's error values fail the validation, so one bad byte is skipped and reading resumes at
    // the next.
    text.remove_prefix(isValid ? g_unichar_to_utf8(character, nullptr) : 1);
    return isValid ? character : Replacement;
}

} // namespace

size_t Utf8::Length(std::string_view text)
{
    size_t length = 0;
    for (; !text.empty(); ++length)
        TakeCharacter(text);
    return length;
}

std::string_view Utf8::Prefix(std::string_view text, size_t count)
{
    std::string_view rest = text;
    for (; count > 0 && !rest.empty(); --count)
        TakeCharacter(rest);
    return text.substr(0, text.size() - rest.size());
}

bool Utf8::IsValid(std::string_view text)
{
    // A bad byte comes back as the three bytes of U+FFFD, so the texts differ.
    return Encode(Decode(text)) == text;
}

std::u32string Utf8::Decode(std::string_view text)
{
    std::u32string characters;
    while (!text.empty())
        characters += TakeCharacter(text);
    return characters;
}

std::string Utf8::Encode(std::u32string_view characters)
{
    std::string text;
    for (const char32_t character : characters) {
        std::array<char, 6> bytes;
        const int size = g_unichar_to_utf8(g_unichar_validate(character) ? character : Replacement, bytes.data());
        text.append(bytes.data(), size);
    }
    return text;
}
