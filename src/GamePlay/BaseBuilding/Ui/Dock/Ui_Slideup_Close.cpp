@I Animator PlayAudio Ui_ButtonAnimationController Ui_DockMenu_Manager
DESCRIBE(Ui_Slideup_Close, Component) {
    FIELDS(buttonAnimationController, animator, slideUpPlayAudio);
    OPERATIONS(CloseSlideUpPanel);
}

DESCRIBE(Ui_Slideup_CloseAnimationEvent, Component) {
    FIELDS(content, dockMenuManager);
    OPERATIONS(AnimationEvent_CloseSlideup);
}

void Ui_Slideup_Close::CloseSlideUpPanel() {
    slideUpPlayAudio->Play();
    animator->Play("DockMenu_Close");
    buttonAnimationController->SetAllButtonsToNormal();
}

void Ui_Slideup_CloseAnimationEvent::AnimationEvent_CloseSlideup() {
    dockMenuManager->OnSlideUpClosed();
    ::Destroy(content->Child(0));
    Owner().SetActive(false);
}
