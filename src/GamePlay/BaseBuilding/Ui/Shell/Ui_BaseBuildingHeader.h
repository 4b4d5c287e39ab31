#pragma once

#include "Engine/Prelude.h"

// Stretches a rectangle over the part of the screen that no notch or system bar covers.
class Ui_BaseBuildingHeader : public Component {
public:
    Ref<GameObject> rectTransform;

protected:
    void OnCreated() override { ApplySafeArea(); }

private:
    void ApplySafeArea();
};
