#pragma once

#include "Engine/Prelude.h"

class Text;
class WordGameLevel_So;

// What the player calls the level at that index.
std::string LevelTitle(int index);

// Names the level that its scene opened with.
class Ui_LevelTitle : public Component {
public:
    Ref<WordGameLevel_So> wordGameLevel_So;
    Ref<Text> label;

protected:
    void OnFirstFrame() override;
};
