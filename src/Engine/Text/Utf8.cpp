/*
 * Converts between UTF-8 and code points; Length and Prefix go through Decode, so they count in
 * whole characters.
 */
#include "Engine/Text/Utf8.h"

#include <algorithm>
#include <iterator>

#include <utf8.h>

namespace Utf8 {

std::u32string Decode(std::string_view text) {
    std::u32string characters;
    for (auto next = text.begin(); next != text.end();) {
        const auto broken = utf8::find_invalid(next, text.end());
        utf8::unchecked::utf8to32(next, broken, std::back_inserter(characters));
        if (broken == text.end())
            break;
        characters += U'\uFFFD';
        // Skips one byte and tries again from the next, so a sequence cut short after two bytes
        // gives two U+FFFD.
        next = broken + 1;
    }
    return characters;
}

std::string Encode(std::u32string_view characters) {
    std::string text;
    utf8::utf32to8(characters.begin(), characters.end(), std::back_inserter(text));
    return text;
}

std::string Encode(char32_t character) {
    return Encode(std::u32string_view(&character, 1));
}

int Length(std::string_view text) {
    return static_cast<int>(Decode(text).size());
}

std::string Prefix(std::string_view text, int count) {
    // A negative count would turn into a huge unsigned length and return the whole text.
    return Encode(Decode(text).substr(0, std::max(count, 0)));
}

} // namespace Utf8
