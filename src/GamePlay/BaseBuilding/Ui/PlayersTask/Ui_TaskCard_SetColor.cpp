/*
 * Paints the card in the task's colour and takes it to the done colour, by tween the first time
 * and at once afterwards. One flag lives on the card and absorbs repeated calls; the other lives
 * on the task, so a rebuilt card skips the tween.
 */
#include "GamePlay/BaseBuilding/Ui/PlayersTask/Ui_TaskCard_SetColor.h"

#include "Engine/Assets/Describe.h"
#include "Engine/Ui/Image.h"

DESCRIBE(Ui_TaskCard_SetColor, Component) {
    FIELDS(image_CardBackground, doneColor, tweenDuration, tweenEase);
}

void Ui_TaskCard_SetColor::Show() {
    image_CardBackground->color = baseTask->TaskCardColor;
    if (baseTask->State == TaskState::RewardClaimed)
        StopColorTweenForClaim();
    else if (IsTaskFinished())
        PlayDoneTweenIfNeeded();
}

void Ui_TaskCard_SetColor::PlayDoneTweenIfNeeded() {
    if (handledDoneTweenThisCardInstance || baseTask->State != TaskState::Completed)
        return;
    handledDoneTweenThisCardInstance = true;
    if (std::exchange(baseTask->HasPlayedDoneColorAnimation, true))
        image_CardBackground->color = doneColor;
    else
        colorTween = Tween::Tint(image_CardBackground, doneColor, tweenDuration).Eased(tweenEase);
}

void Ui_TaskCard_SetColor::StopColorTweenForClaim() {
    // Killed first, or a running tween could write over the colour set next.
    colorTween.Kill();
    image_CardBackground->color = doneColor;
    handledDoneTweenThisCardInstance = true;
}
