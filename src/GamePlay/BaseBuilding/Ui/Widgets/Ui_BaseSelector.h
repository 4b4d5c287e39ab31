#pragma once

#include "Engine/Prelude.h"

class EnumSo_Base;
class SoCommand_BaseRegistry;

// For a button that selects a base and brings the camera onto it.
class Ui_BaseSelector : public Component {
public:
    Ref<SoCommand_BaseRegistry> soCommand_BaseRegistry;
    Ref<::EnumSo_Base> EnumSo_Base;

    void SelectBase();
};
