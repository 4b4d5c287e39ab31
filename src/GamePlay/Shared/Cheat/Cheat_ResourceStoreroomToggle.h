#pragma once

#include "Engine/Prelude.h"

class PlayerResources_SO;
class Toggle;

// Lifts the storeroom's capacity until it is switched off or the storeroom next loads.
class Cheat_ResourceStoreroomToggle : public Component {
public:
    Ref<Toggle> toggle;
    Ref<PlayerResources_SO> playerResources;
    // The capacity that is restored where there is no storeroom; follows the last one seen.
    int fallbackMaxAmount = 0;

protected:
    void OnFirstFrame() override;

private:
    void OnToggleChanged(bool isOn);
    void RestoreNormalCapacity();
};
