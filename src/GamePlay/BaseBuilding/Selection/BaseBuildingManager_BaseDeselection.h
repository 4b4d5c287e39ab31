#pragma once

#include "Engine/Prelude.h"

class BaseSelected_EventSo;
class SoCommand_BaseSelected;

// Notes every selection in the selection record, so that the next pan knows there is something to deselect.
class BaseBuildingManager_BaseDeselection : public Component {
public:
    Ref<SoCommand_BaseSelected> soCommand_BaseSelected;
    Ref<BaseSelected_EventSo> baseSelected_EventSo;

protected:
    void OnEnabled() override;
};
