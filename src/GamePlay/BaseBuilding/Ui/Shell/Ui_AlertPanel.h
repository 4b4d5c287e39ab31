#pragma once

#include "Engine/Prelude.h"

class Animator;
class Canvas;
class Ui_Alert_PointerPositionTracker;

// A short message that appears at the height of the last press. Its animation closes it by calling CloseTargets.
class Ui_AlertPanel : public Component {
public:
    Ref<Animator> animator;
    // What is moved; anchored to the middle of the canvas.
    Ref<GameObject> rectTransformTarget;
    std::vector<Ref<GameObject>> targetObjects;

    void CloseTargets();

protected:
    void OnCreated() override;
    void OnEnabled() override;

private:
    void SetPositionToStoredPointerY();

    Ref<Canvas> parentCanvas;
    Ref<Ui_Alert_PointerPositionTracker> pointerPositionTracker;
};
