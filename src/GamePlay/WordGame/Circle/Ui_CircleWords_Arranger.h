#pragma once

#include "Engine/Prelude.h"

class CircleMain_LetterBox;
class SharedTargetWord_So;

// Stands the level's letters on a circle, evenly spaced and anticlockwise.
class Ui_CircleWords_Arranger : public Component {
public:
    Ref<SharedTargetWord_So> sharedTargetWord_So;
    Ref<CircleMain_LetterBox> letterPrefab;
    float radius = 250;
    // Degrees anticlockwise from the right.
    float startAngle = 90;
    Ref<GameObject> parent;

    std::string extractLetter() const;
    // Each character of the target words once.
    std::string ExtractUniqueLetters() const;
    void SpawnLetters(std::string_view text);

protected:
    void OnFirstFrame() override { SpawnLetters(extractLetter()); }
};
