/*
 * Places copies of template canvases over their targets in screen coordinates, and renews the
 * places after each frame. A copy lives from OnEnabled to OnDisabled. The drag pointer also looks
 * up its icon and slot each time, so it keeps up as they come and go.
 */
#include "GamePlay/Shared/Tutorial/TutorialPointers.h"

#include <cmath>

#include "DataAssets/Shared/EnumSo/EnumSo.h"
#include "Engine/Assets/Describe.h"
#include "Engine/Ui/CanvasGroup.h"
#include "Engine/Ui/ScreenSpace.h"
#include "GamePlay/Shared/Tutorial/TutorialTargets.h"

namespace {

Vec2 ScreenPosition(const GameObject& object) {
    return LocalToScreen(object).origin;
}

} // namespace

DESCRIBE(Tutorial_Pointer, Component) {
    FIELDS(fingerTemplate, tip);
}
DESCRIBE(Tutorial_DragPointer, Component) {
    FIELDS(product, gestureTemplate, fallback, period);
}

void Tutorial_Pointer::OnEnabled() {
    finger = Instantiate(fingerTemplate);
    Follow();
}

void Tutorial_Pointer::Follow() const {
    GameObject& fingertip = *finger->Child(0);
    fingertip.SetWorldPosition(LocalToScreen(Owner()) * tip);
    fingertip.transform.rotation = Owner().transform.rotation;
}

void Tutorial_DragPointer::OnEnabled() {
    gesture = Instantiate(gestureTemplate);
    gesture->SetActive(false);
}

void Tutorial_DragPointer::OnAfterFrame() {
    const Ref<GameObject> icon = TutorialTargets::ProductIcon(product);
    const Ref<GameObject> slot = icon ? TutorialTargets::FreeSlot() : nullptr;
    // While the gesture is hidden its start keeps moving along, so it begins at phase 0 when it
    // appears. This has to come before SetActive.
    if (!gesture->IsActive())
        startTime = Time::Elapsed();
    gesture->SetActive(static_cast<bool>(slot));
    if (fallback)
        fallback->SetActive(!icon);
    if (slot)
        Pose(ScreenPosition(*icon), ScreenPosition(*slot));
}

void Tutorial_DragPointer::Pose(Vec2 from, Vec2 to) const {
    // With a period of 1.8, 0.9 seconds give phase 0.5. The finger rests until 0.2, is halfway at
    // 0.475 and arrives at 0.75; it fades out over the last tenth, which hides the jump back to
    // the start.
    const auto phase = static_cast<float>(std::fmod((Time::Elapsed() - startTime) / period, 1.0));
    gesture->Child("DragFrom")->SetWorldPosition(from);
    gesture->Child("DragTo")->SetWorldPosition(to);

    GameObject& finger = *gesture->Child("DragFinger");
    finger.SetWorldPosition(glm::mix(from, to, glm::smoothstep(0.2f, 0.75f, phase)));
    finger.GetComponent<CanvasGroup>()->alpha = glm::smoothstep(0.0f, 0.1f, phase) - glm::smoothstep(0.9f, 1.0f, phase);
}
