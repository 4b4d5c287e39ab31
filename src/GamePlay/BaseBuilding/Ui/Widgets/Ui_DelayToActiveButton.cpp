/*
 * Locks the button on the first frame and lets a routine drain the bar; enabling it again does not
 * restart the wait.
 */
#include "GamePlay/BaseBuilding/Ui/Widgets/Ui_DelayToActiveButton.h"

#include "Engine/Assets/Describe.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Image.h"

DESCRIBE(Ui_DelayToActiveButton, Component) {
    FIELDS(delay, button, image_loadbar);
}

void Ui_DelayToActiveButton::OnFirstFrame() {
    button->SetInteractable(false);
    image_loadbar->fillAmount = 0;
    DrainBar();
}

Routine Ui_DelayToActiveButton::DrainBar() {
    float elapsed = 0;
    // A delay of zero skips the loop, and with it the division. With a delay of 3, 1.5 seconds
    // leave half a bar.
    while (elapsed < delay) {
        elapsed += Time::Delta();
        image_loadbar->fillAmount = 1 - Clamp01(elapsed / delay);
        co_await NextFrame();
    }
    image_loadbar->Owner().SetActive(false);
    button->SetInteractable(true);
}
