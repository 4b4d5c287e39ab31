#pragma once

#include "UIAnimation/UIACategories.h"

namespace UIAnimation {

// Plays and stops its object's particle system, with those below it.
class UIAPatricleSystem : public UIAPatricles {
public:
    void Play() override;
    void Stop() override;
    // What it sets off takes its own time.
    float Length() const override { return 0; }
};

} // namespace UIAnimation
