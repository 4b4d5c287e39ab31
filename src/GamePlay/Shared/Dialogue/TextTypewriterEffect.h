#pragma once

#include "Engine/Prelude.h"

class Text;

// Reveals a text one character at a time. The label is laid out whole from the start, so no word jumps between lines.
class TextTypewriterEffect : public Component {
public:
    Ref<Text> textComponent;
    // Seconds of game time for each character.
    float delay = 0.035f;

    // The first character shows at once. An empty text leaves the label as it is.
    void Play(std::string_view text);
    // Shows the whole text.
    void Skip();
    bool IsPlaying() const { return typing.IsRunning(); }

private:
    Routine Type(int length);

    Routine typing;
};
