#pragma once

#include "Engine/Prelude.h"

class LayoutElement;

// Gives a rectangle the width that goes with its height, by the layout element's proportions.
class Ui_WordSize : public Component {
public:
    Ref<GameObject> rectTransform;
    Ref<LayoutElement> layoutElement;

protected:
    void OnEnabled() override;
};
