/*
 * Keeps a widget's pressed and interactable flags and shows them. Pointer events and
 * SetInteractable change a flag and then call ShowState, which sets the image and group from the
 * flags alone. Answers also asks the canvas groups above, which ShowState does not.
 */
#include "Engine/Ui/Selectable.h"

#include "Engine/Assets/Describe.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Ui/CanvasGroup.h"
#include "Engine/Ui/Image.h"

DESCRIBE(Selectable, Component) {
    FIELDS(interactable, targetImage, pressedSprite, disabledSprite, pressedTint, disabledTint, targetGroup,
           disabledAlpha, feedback);
    OPERATIONS(SetInteractable);
}

void Selectable::SetInteractable(bool isInteractable) {
    interactable = isInteractable;
    ShowState();
}

bool Selectable::Answers() const {
    return interactable && CanvasGroup::AllowsInteraction(Owner());
}

void Selectable::OnPointerDown(const PointerEvent&) {
    pressed = true;
    ShowState();
}

void Selectable::OnPointerUp(const PointerEvent&) {
    pressed = false;
    ShowState();
}

void Selectable::OnCreated() {
    if (!targetImage)
        targetImage = GetComponent<Image>();
}

void Selectable::OnEnabled() {
    ShowState();
}

void Selectable::OnDisabled() {
    // Otherwise OnEnabled would show a widget as pressed that was disabled during a touch.
    pressed = false;
}

void Selectable::ShowState() {
    if (targetGroup)
        targetGroup->alpha = interactable ? 1 : disabledAlpha;
    if (!targetImage)
        return;
    // Disabled wins over pressed, and a state's sprite replaces its tint, so the two are not
    // combined.
    const Ref<Sprite> sprite = !interactable ? disabledSprite : pressed ? pressedSprite : nullptr;
    const Color tint = !interactable ? disabledTint : pressed ? pressedTint : Color();
    targetImage->overrideSprite = sprite;
    targetImage->tint = sprite ? Color() : tint;
}
