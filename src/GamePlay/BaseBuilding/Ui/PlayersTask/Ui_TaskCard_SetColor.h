#pragma once

#include "Engine/Animation/Tween.h"
#include "GamePlay/BaseBuilding/Ui/PlayersTask/Ui_TaskCard_Widget.h"

class Image;

// The card's background: the task's own colour, which turns to the done colour once per task.
class Ui_TaskCard_SetColor : public Ui_TaskCard_Widget {
public:
    Ref<Image> image_CardBackground;
    Color doneColor{0.45f, 0.82f, 0.48f, 1};
    float tweenDuration = 0.45f;
    Ease tweenEase = Ease::OutQuad;

    void PlayDoneTweenIfNeeded();
    // Shows the done colour at once.
    void StopColorTweenForClaim();

protected:
    void Show() override;
    void OnDisabled() override { colorTween.Kill(); }

private:
    bool handledDoneTweenThisCardInstance = false;
    Tween colorTween;
};
