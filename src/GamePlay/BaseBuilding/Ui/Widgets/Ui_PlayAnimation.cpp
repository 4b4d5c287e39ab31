/*
 * Plays the opening or closing state of a panel through one shared helper.
 */
#include "GamePlay/BaseBuilding/Ui/Widgets/Ui_PlayAnimation.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Assets/Describe.h"

DESCRIBE(Ui_PlayAnimation, Component) {
    FIELDS(animator);
    OPERATIONS(PlayOpenPanelAnimation, PlayClosePanelAnimation, Deactive);
}

void Ui_PlayAnimation::PlayOpenPanelAnimation() {
    Enter("Open");
}

void Ui_PlayAnimation::PlayClosePanelAnimation() {
    Enter("Close");
}

void Ui_PlayAnimation::Enter(std::string_view state) {
    // A repeated request for the current state is ignored, so it does not disturb the animation.
    if (animator->CurrentState() != state)
        animator->Play(state);
}
