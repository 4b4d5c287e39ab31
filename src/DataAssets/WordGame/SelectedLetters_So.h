#pragma once

#include "Engine/Prelude.h"

class CircleMain_LetterBox;

// The letters under the player's finger so far, in order.
class SelectedLetters_So : public SharedAsset {
public:
    std::vector<Ref<CircleMain_LetterBox>> circleMain_LetterBoxes;

    void RemoveAllLetters() { circleMain_LetterBoxes.clear(); }
};
