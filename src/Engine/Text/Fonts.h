#pragma once

#include "Engine/Text/Font.h"

// The game's one face, and a fallback for the Latin letters and the signs that it lacks: Service<Fonts>().
class Fonts {
public:
    Fonts();
    explicit Fonts(const std::filesystem::path& dataFolder);

    // False when the character would be drawn as an empty box.
    bool Has(char32_t character) const;
    const Font& For(char32_t character) const;

private:
    Font primary;
    Font fallback;
};
