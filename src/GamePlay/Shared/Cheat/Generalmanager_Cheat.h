#pragma once

#include "Engine/Prelude.h"

// Makes the developer's cheat canvas below its own object.
class Generalmanager_Cheat : public Component {
public:
    // The option --dev switches it on as well.
    bool IsCheatActive = false;
    Ref<GameObject> CheatCanvasPrefab;

protected:
    void OnFirstFrame() override;
};
