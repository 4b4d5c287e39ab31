/*
 * Runs the bonus bar with two components on one object that hear the same event. The shower builds
 * its boxes on the first frame and fills one for each find; the other counts the finds itself and
 * pays when they equal the number of boxes.
 */
#include "GamePlay/WordGame/Board/ExtraWordBar.h"

#include "DataAssets/Shared/CustomEvent/Channels.h"
#include "DataAssets/Shared/Resources/PlayerResources_SO.h"
#include "DataAssets/WordGame/TargetWorlds_So.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Assets/Describe.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"

DESCRIBE(Ui_ExtraWordShower, Component) {
    FIELDS(sharedTargetWord_So, root, extraPrefab, RectTransformBackground, eventSo_NewExtraWordFound,
           heightSizDouplication, sprite);
}

DESCRIBE(Ui_ExtraWordGiveReward, Component) {
    FIELDS(sharedTargetWord_So, eventSo_NewExtraWordFound, playerResources_SO, text_reward, enumSo_ResourceType,
           onPaid);
}

void Ui_ExtraWordShower::OnEnabled() {
    Listen(eventSo_NewExtraWordFound->OnExtraWordFound, &Ui_ExtraWordShower::setNumberOfExtraWordBoxes);
}

void Ui_ExtraWordShower::instantiateExtraWords() {
    // Counts the boxes already made, so a second call adds none. Three extra words at a height of
    // 40 make the background 120 taller.
    while (BoxCount() < sharedTargetWord_So->SharedTargetWorlds_So->AllExtraWord.size()) {
        Image_ExtraWordBoxes.push_back(Instantiate(extraPrefab, root)->Child(0)->GetComponent<Image>());
        RectTransformBackground->transform.size.y += static_cast<float>(heightSizDouplication);
    }
}

void Ui_ExtraWordShower::setNumberOfExtraWordBoxes() {
    // The first find fills box 0. More finds than boxes would throw here.
    const Ref<Image> box = Image_ExtraWordBoxes.at(index++);
    box->sprite = sprite;
    box->GetComponent<Animator>()->Play("Filled");
}

void Ui_ExtraWordGiveReward::OnEnabled() {
    Listen(eventSo_NewExtraWordFound->OnExtraWordFound, &Ui_ExtraWordGiveReward::giveReward);
}

void Ui_ExtraWordGiveReward::showReward() {
    text_reward->SetText(std::to_string(Bonus()));
}

int Ui_ExtraWordGiveReward::Bonus() const {
    return sharedTargetWord_So->SharedTargetWorlds_So->ExtraWordRewards_Coin;
}

void Ui_ExtraWordGiveReward::giveReward() {
    // Equality holds for one find only: with three boxes, the first two return, the third pays and
    // a fourth would return again.
    if (++finds != GetComponent<Ui_ExtraWordShower>()->BoxCount())
        return;
    // The coins are added before the callbacks run, so these see the new amount.
    playerResources_SO->IncreaseAmount(enumSo_ResourceType, Bonus());
    Log::Info("Give Reward of Extra Word Found");
    onPaid.Invoke();
}
