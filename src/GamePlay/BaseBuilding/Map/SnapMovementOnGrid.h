#pragma once

#include "Engine/Prelude.h"

// An aid for laying out a scene, which takes itself off its object when the game runs.
class SnapMovementOnGrid : public Component {
protected:
    void OnCreated() override { Destroy(); }
};
