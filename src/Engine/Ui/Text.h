#pragma once

#include "Engine/Text/TextLayout.h"
#include "Engine/Ui/Graphic.h"

// A label in Persian, Latin or both. Any field may be changed at any time; the text is shaped and laid out again only
// when it has to be. One line needs a rectangle 1.25 times the font size high, and each further line 1.45 times more.
class Text : public Graphic {
public:
    std::string text;
    float fontSize = 40;
    TextAlign align = TextAlign::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    bool wrap = true;
    bool shrinkToFit = true;
    float minFontSize = 12;
    Color outlineColor{0, 0, 0};
    // At the full font size; it shrinks with the text.
    float outlineWidth = 0;
    // Only how digits are drawn: the text keeps its own.
    bool persianDigits = true;
    // Shows only the first so many characters, each where it stands in the whole text. Negative shows all.
    int visibleCharacters = -1;

    // Touches pass through it unless content says otherwise.
    Text() { raycastTarget = false; }

    void SetText(std::string_view newText) { text = newText; }

    // The rectangle that it needs at its full font size: unwrapped, or at a given width.
    float PreferredWidth() const;
    float PreferredHeight(float width) const;

    // As it stands in its object's rectangle.
    const TextLayout& Layout() const;

    void Draw(DrawList& list) override;

private:
    // A result that is worked out again only when what it depends on has changed.
    template <class Key, class Value>
    struct Cached {
        const Value& For(const Key& newKey, auto compute) {
            if (key != newKey) {
                value = compute();
                key = newKey;
            }
            return value;
        }

        std::optional<Key> key;
        Value value{};
    };

    // All that follows from one text.
    struct Shaping {
        std::string text;
        bool persianDigits = true;
        ShapedText shaped;
        Cached<float, float> width;
        Cached<std::pair<float, float>, float> height;
        Cached<std::pair<TextStyle, Vec2>, TextLayout> layout;
    };

    Shaping& CurrentShaping() const;
    // Its rectangle, less room for the outline at both ends of a line.
    Rect Box() const;

    mutable Shaping shaping;
};
