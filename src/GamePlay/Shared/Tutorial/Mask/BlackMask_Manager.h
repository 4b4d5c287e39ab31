#pragma once

#include "Engine/Prelude.h"

class BlackMask_SoftSpotlight;
class TutorialMask;
class TutorialObject;

// Darkens the screen around the objects that carry a TutorialObject.
class BlackMask_Manager : public Component {
public:
    // Its object is what is shown and hidden. Without one, tutorialOverlay is.
    Ref<TutorialMask> tutorialMask;
    Ref<GameObject> tutorialOverlay;
    // When empty, the one on the overlay.
    Ref<BlackMask_SoftSpotlight> softSpotlight;

    // Cuts a hole for every marker that is in the scene now.
    void ShowTutorial();
    // Also destroys the markers that the last ShowTutorial used.
    void HideTutorial();

protected:
    void OnCreated() override;

private:
    GameObject& Overlay() const;
    void SetOverlayShown(bool shown) const;

    std::vector<Ref<TutorialObject>> usedTutorialObjects;
};
