#include "Engine/Text/Fonts.h"

#include "Engine/Core/AssetFolder.h"

Fonts::Fonts()
    : primary(AssetFolder() / "fonts/NotoSansArabic-Bold.ttf"), fallback(AssetFolder() / "fonts/NotoSans-Bold.ttf") {}

bool Fonts::Has(char32_t character) const {
    return character == U'\n' || For(character).Has(character);
}

const Font& Fonts::For(char32_t character) const {
    return primary.Has(character) ? primary : fallback;
}
