/*
 * Closes the slide-up in two steps, split over two components. Ui_Slideup_Close starts the closing
 * animation, and Ui_Slideup_CloseAnimationEvent does the teardown once the animation calls it.
 */
#include "GamePlay/BaseBuilding/Ui/Dock/Ui_Slideup_Close.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Assets/Describe.h"
#include "GamePlay/BaseBuilding/Ui/Dock/Ui_DockMenu_Manager.h"
#include "GamePlay/BaseBuilding/Ui/Widgets/Ui_ButtonAnimationController.h"
#include "GamePlay/Shared/Audio/PlayAudio.h"

DESCRIBE(Ui_Slideup_Close, Component) {
    FIELDS(buttonAnimationController, animator, slideUpPlayAudio);
    OPERATIONS(CloseSlideUpPanel);
}

DESCRIBE(Ui_Slideup_CloseAnimationEvent, Component) {
    FIELDS(content, dockMenuManager);
    OPERATIONS(AnimationEvent_CloseSlideup);
}

void Ui_Slideup_Close::CloseSlideUpPanel() {
    constexpr std::string_view closeState = "DockMenu_Close";
    // A second call while the closing state is current would otherwise restart the animation and
    // its sound.
    if (animator->CurrentState() == closeState)
        return;
    slideUpPlayAudio->Play();
    animator->Play(closeState);
    buttonAnimationController->SetAllButtonsToNormal();
}

void Ui_Slideup_CloseAnimationEvent::AnimationEvent_CloseSlideup() {
    // The manager is told first, while the content is still there; switching off this object comes
    // last.
    dockMenuManager->OnSlideUpClosed();
    ::Destroy(content->Child(0));
    Owner().SetActive(false);
}
