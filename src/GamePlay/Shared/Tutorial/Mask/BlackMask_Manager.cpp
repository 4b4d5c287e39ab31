/*
 * Gathers the scene's markers, lets them spread to their children and passes them all to the
 * spotlight, which draws the holes. ShowTutorial keeps the list in usedTutorialObjects, and
 * HideTutorial empties it and retires what was in it.
 */
#include "GamePlay/Shared/Tutorial/Mask/BlackMask_Manager.h"

#include "Engine/Assets/Describe.h"
#include "GamePlay/Shared/Tutorial/Mask/BlackMask_SoftSpotlight.h"
#include "GamePlay/Shared/Tutorial/Mask/TutorialMask.h"
#include "GamePlay/Shared/Tutorial/Mask/TutorialObject.h"

DESCRIBE(BlackMask_Manager, Component) {
    FIELDS(tutorialMask, tutorialOverlay, softSpotlight);
    OPERATIONS(ShowTutorial, HideTutorial);
}

void BlackMask_Manager::OnCreated() {
    if (!softSpotlight)
        softSpotlight = Overlay().GetComponent<BlackMask_SoftSpotlight>();
    SetOverlayShown(false);
}

GameObject& BlackMask_Manager::Overlay() const {
    return tutorialMask ? tutorialMask->Owner() : *tutorialOverlay;
}

void BlackMask_Manager::SetOverlayShown(bool shown) const {
    // The spotlight draws the holes; the stencil mask would only give them hard edges.
    if (tutorialMask)
        tutorialMask->SetEnabled(false);
    Overlay().SetActive(shown);
}

void BlackMask_Manager::ShowTutorial() {
    SetOverlayShown(true);
    usedTutorialObjects = Scene::FindAll<TutorialObject>();
    std::erase_if(usedTutorialObjects, [&](const Ref<TutorialObject>& marker) {
        return marker->IsHoleProxy() || marker->IsRetired() || marker->Owner().IsWithin(Overlay());
    });
    // The loop runs over a copy, because it appends the child markers to the list itself.
    // ApplyIncludeChildren first retires the children a marker made earlier, and those may come
    // later in the copy, so each one is tested for it again.
    for (const Ref<TutorialObject>& marker : std::vector(usedTutorialObjects)) {
        if (marker->IsRetired())
            continue;
        marker->SetEnabled(true);
        marker->ApplyIncludeChildren();
        std::ranges::copy(marker->OwnedChildTutorialObjects(), std::back_inserter(usedTutorialObjects));
    }
    softSpotlight->Rebuild(usedTutorialObjects);
}

void BlackMask_Manager::HideTutorial() {
    softSpotlight->Clear();
    SetOverlayShown(false);
    // A marker may have gone with its object since it was gathered, hence the test.
    for (const Ref<TutorialObject>& marker : std::exchange(usedTutorialObjects, {}))
        if (marker)
            marker->Retire();
}
