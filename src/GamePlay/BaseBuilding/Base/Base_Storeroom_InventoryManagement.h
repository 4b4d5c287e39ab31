#pragma once

#include "Engine/Prelude.h"

class PlayerResources_SO;

// Marks its base as the storeroom, and sets the capacity of this level.
class Base_Storeroom_InventoryManagement : public Component {
public:
    int MaxAmount = 0;
    Ref<PlayerResources_SO> playerResources_SO;

protected:
    void OnCreated() override;
};
