#pragma once

#include "Engine/Prelude.h"

class AllBase_So;
class AllItem_So;

// Starts a new village with no live bases and no live decorations.
class Manager_Base : public Component {
public:
    Ref<AllBase_So> allBase_So;
    Ref<AllItem_So> allItem_So;

protected:
    void OnCreated() override;
};
