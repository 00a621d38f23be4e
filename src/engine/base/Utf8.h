#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// Text by character rather than by byte. A byte that is not valid UTF-8 counts as one character, U+FFFD.
namespace Utf8 {

size_t Length(std::string_view text);
/// The first `count` characters, or the whole text when it is shorter.
std::string_view Prefix(std::string_view text, size_t count);
bool IsValid(std::string_view text);

std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);

} // namespace Utf8
