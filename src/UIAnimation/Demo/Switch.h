#pragma once

#include "Engine/Prelude.h"

namespace UIAnimation {

// Steps through a ring of objects, showing one at a time. For sample scenes.
class Switch : public Component {
public:
    std::vector<Ref<GameObject>> items;
    int currentIndex = 0;

    void SwitchMethod(int direction);
};

} // namespace UIAnimation
