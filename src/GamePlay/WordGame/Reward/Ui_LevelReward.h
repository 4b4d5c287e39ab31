#pragma once

#include "Engine/Prelude.h"

class SharedTargetWord_So;
class TargetWorlds_So;
class Text;

// An entry for each kind of reward that a level pays.
class Ui_LevelReward : public Component {
public:
    Ref<GameObject> coin;
    Ref<GameObject> motivation;
    Ref<GameObject> gem;
    Ref<Text> text_Coin;
    Ref<Text> text_Motivation;
    Ref<Text> text_Gem;

protected:
    void ShowRewardOf(const TargetWorlds_So& level) const;
};

// Those of the level being played.
class Ui_WinReward : public Ui_LevelReward {
public:
    Ref<SharedTargetWord_So> sharedTargetWord_So;

protected:
    void OnFirstFrame() override;
};
