#include "Engine/Text/Fonts.h"

Fonts::Fonts(const std::filesystem::path& folder)
    : primary(folder / "NotoSansArabic-Bold.ttf"), fallback(folder / "NotoSans-Bold.ttf") {}

bool Fonts::Has(char32_t character) const {
    return character == U'\n' || For(character).Has(character);
}

const Font& Fonts::For(char32_t character) const {
    return primary.Has(character) ? primary : fallback;
}
