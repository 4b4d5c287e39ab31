/*
 * Derives the number of visible characters from elapsed game time, in one routine that Play and
 * Skip both stop before they touch the label.
 */
#include "GamePlay/Shared/Dialogue/TextTypewriterEffect.h"

#include "Engine/Assets/Describe.h"
#include "Engine/Text/Utf8.h"
#include "Engine/Ui/Text.h"

DESCRIBE(TextTypewriterEffect, Component) {
    FIELDS(textComponent, delay);
}

void TextTypewriterEffect::Play(std::string_view text) {
    typing.Stop();
    if (text.empty())
        return;
    textComponent->SetText(text);
    typing = Type(Utf8::Length(text));
}

void TextTypewriterEffect::Skip() {
    typing.Stop();
    textComponent->visibleCharacters = -1;
}

Routine TextTypewriterEffect::Type(int length) {
    const double start = Time::Elapsed();
    // Counted from the start, so slow frames catch up: with a delay of 0.035, 0.1 seconds gives
    // 2.86, and 3 characters show.
    for (double typed = 0; typed < length; typed = (Time::Elapsed() - start) / delay) {
        textComponent->visibleCharacters = static_cast<int>(typed) + 1;
        co_await NextFrame();
    }
    textComponent->visibleCharacters = -1;
}
