#pragma once

#include "GamePlay/BaseBuilding/Base/ResourceMaker/Base_ResourceMaker_Pen.h"

// One animal pen in the world.
class SinglePen_ResourceMaker : public Component {
public:
    ::PenConfig PenConfig;
    Ref<Base_ResourceMaker_Pen> base_ResourceMaker_Pen;

    // A tap: selects its base and shows this pen in the panel.
    void Interact();

protected:
    void OnCreated() override { Initialize(); }
    void OnDisabled() override;

private:
    // Joins its maker.
    void Initialize();
};
