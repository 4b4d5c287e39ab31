#pragma once

#include <string>
#include <string_view>

// Strings are UTF-8 everywhere; a character is a code point. Broken bytes read as U+FFFD.
namespace Utf8 {

std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);
std::string Encode(char32_t character);

int Length(std::string_view text);
// The first characters, or all of them when there are fewer.
std::string Prefix(std::string_view text, int count);

} // namespace Utf8
