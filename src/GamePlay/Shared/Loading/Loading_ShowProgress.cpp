/*
 * Shows one of the loading screen's two panels at a time, since each switch turns the other panel
 * off first, and passes the progress value to the slider.
 */
#include "GamePlay/Shared/Loading/Loading_ShowProgress.h"

#include "Engine/Assets/Describe.h"
#include "Engine/Ui/Slider.h"

DESCRIBE(Loading_ShowProgress, Component) {
    FIELDS(SliderPanel, AnimationPanel, slider);
}

void Loading_ShowProgress::Show_SliderPanel() {
    AnimationPanel->SetActive(false);
    SliderPanel->SetActive(true);
    SetProgress(0);
}

void Loading_ShowProgress::Show_AnimationPanel() {
    SliderPanel->SetActive(false);
    AnimationPanel->SetActive(true);
}

void Loading_ShowProgress::SetProgress(float value) {
    // The value goes on as given, so the caller keeps it in range.
    slider->SetValue(value);
}
