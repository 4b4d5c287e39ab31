#pragma once

#include "Engine/Prelude.h"

class AllItemInventory_So;

// Notes that its collection item has been shown.
class ItemInventory_Intializer : public Component {
public:
    Ref<AllItemInventory_So> allItemInventory_So;

protected:
    void OnFirstFrame() override;
};
