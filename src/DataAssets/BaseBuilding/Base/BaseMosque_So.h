#pragma once

#include "Engine/Prelude.h"

// The figures that gate upgrades. The live mosque and homes keep them up to date; nothing here is saved.
class BaseMosque_So : public SharedAsset {
public:
    int MosqueLevel = 0;
    // The homes that the mosque's next upgrade needs, and those that stand.
    int HomeNeeded = 0;
    int HomeCount = 0;

    void RegisterHome();
    // Never goes below 0.
    void UnregisterHome();
};
