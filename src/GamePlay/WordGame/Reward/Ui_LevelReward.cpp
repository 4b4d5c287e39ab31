/*
 * Shows a level's coin, motivation and gem amounts, hiding the entry of any amount that is zero or
 * less.
 */
#include "GamePlay/WordGame/Reward/Ui_LevelReward.h"

#include "DataAssets/WordGame/TargetWorlds_So.h"
#include "Engine/Assets/Describe.h"
#include "Engine/Ui/Text.h"

namespace {

void setText(Text& label, int amount) {
    label.SetText(fmt::format("×{}", amount));
}

void ShowEntry(GameObject& entry, Text& label, int amount) {
    entry.SetActive(amount > 0);
    setText(label, amount);
}

} // namespace

DESCRIBE(Ui_LevelReward, Component) {
    FIELDS(coin, motivation, gem, text_Coin, text_Motivation, text_Gem);
}

DESCRIBE(Ui_WinReward, Ui_LevelReward) {
    FIELDS(sharedTargetWord_So);
}

void Ui_LevelReward::ShowRewardOf(const TargetWorlds_So& level) const {
    ShowEntry(*coin, *text_Coin, level.Coin);
    ShowEntry(*motivation, *text_Motivation, level.Motivation);
    ShowEntry(*gem, *text_Gem, level.Gem);
}

// Manager_Intializer puts the level into the shared asset in its OnCreated, so it is read on the
// first frame and not at creation.
void Ui_WinReward::OnFirstFrame() {
    ShowRewardOf(*sharedTargetWord_So->SharedTargetWorlds_So);
}
