@I Animator
DESCRIBE(Ui_PlayAnimation, Component) {
    FIELDS(animator);
    OPERATIONS(PlayOpenPanelAnimation, PlayClosePanelAnimation, Deactive);
}

void Ui_PlayAnimation::PlayOpenPanelAnimation() {
    animator->Play("Open");
}

void Ui_PlayAnimation::PlayClosePanelAnimation() {
    animator->Play("Close");
}
