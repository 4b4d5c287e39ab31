#include "@SinglePen_ResourceMaker"

#include "@Base_Selectable"
#include "@SlotListCodec"
#include "@SoCommand_BaseSelected"
#include "@Sprite"
#include "@Ui_ResourceMaker_SpawnIcons"
#include "Engine/Assets/Describe.h"

DESCRIBE(SinglePen_ResourceMaker, Component) {
    FIELDS(PenConfig, base_ResourceMaker_Pen, soCommand_BaseSelected);
}

void SinglePen_ResourceMaker::OnCreated() {
    PenConfig.Pen_ResourceMaker = this;
    base_ResourceMaker_Pen->AllPenConfigs.emplace_back(&PenConfig);
}

void SinglePen_ResourceMaker::OnDisabled() {
    base_ResourceMaker_Pen->UnlinkCurrentPen();
}

void SinglePen_ResourceMaker::Interact() {
    base_ResourceMaker_Pen->SelectPen(&PenConfig, this);
    base_ResourceMaker_Pen->GetComponent<Base_Selectable>()->BaseSelected();
    // The selection may have been refused.
    if (soCommand_BaseSelected->Base_ResourceMaker_Pen)
        Ui_ResourceMaker_SpawnIcons::RefreshIfOpen();
}
