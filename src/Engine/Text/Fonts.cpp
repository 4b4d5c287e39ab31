/*
 * Uses the primary font for each character that it has and the fallback for the rest, and accepts
 * a newline without asking either, since it only ends a paragraph.
 */
#include "Engine/Text/Fonts.h"

#include "Engine/Assets/ContentFiles.h"
#include "Engine/Core/Service.h"

Fonts::Fonts() : Fonts(Service<ContentFiles>().DataFolder()) {}

Fonts::Fonts(const std::filesystem::path& dataFolder)
    : primary(dataFolder / "fonts/NotoSansArabic-Bold.ttf"), fallback(dataFolder / "fonts/NotoSans-Bold.ttf") {}

bool Fonts::Has(char32_t character) const {
    return character == U'\n' || For(character).Has(character);
}

const Font& Fonts::For(char32_t character) const {
    return primary.Has(character) ? primary : fallback;
}
