#pragma once

#include "Engine/Prelude.h"

class Animator;
class Text;

// One cell of a target word's row. It looks empty until its tile is revealed.
class Ui_TargetEmptyBox : public Component {
public:
    Ref<Text> _text;
    // Carries the text.
    Ref<GameObject> tile;
    // With the states "Land" and "Nudge".
    Ref<Animator> animator;
    float flightSeconds = 0.38f;

    void setTextLetter(const std::string& letter);
    // The tile flies in from that place in the world. One that is there already only hops.
    void Reveal(Vec2 from, float delay);
};
