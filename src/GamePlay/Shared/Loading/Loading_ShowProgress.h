#pragma once

#include "Engine/Prelude.h"

class Slider;

// The loading screen's two faces.
class Loading_ShowProgress : public Component {
public:
    Ref<GameObject> SliderPanel;
    Ref<GameObject> AnimationPanel;
    Ref<Slider> slider;

    // With its bar empty.
    void Show_SliderPanel();
    void Show_AnimationPanel();
    // From 0 to 1.
    void SetProgress(float value);
};
