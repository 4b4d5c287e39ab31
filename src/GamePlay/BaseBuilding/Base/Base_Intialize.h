#pragma once

#include "Engine/Prelude.h"

class AllBase_So;
class Base_DataContainer;
class Item_DataContainer;
class SoCommand_BaseRegistry;

// Gives a new base level its start-up items, and lists it among the live bases while it is enabled.
class Base_Intialize : public Component {
public:
    // Each must fit a slot of the level.
    std::vector<Ref<Item_DataContainer>> StartUpItems;
    Ref<AllBase_So> allBase_So;
    Ref<SoCommand_BaseRegistry> soCommand_BaseRegistry;

    void Validate() const override;

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    Ref<Base_DataContainer> base_dataContainer;
};
