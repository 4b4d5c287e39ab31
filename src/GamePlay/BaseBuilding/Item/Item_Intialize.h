#pragma once

#include "Engine/Prelude.h"

class AllItem_So;

// Lists its decoration among the live ones while it is showing.
class Item_Intialize : public Component {
public:
    Ref<AllItem_So> allItem_So;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
};
