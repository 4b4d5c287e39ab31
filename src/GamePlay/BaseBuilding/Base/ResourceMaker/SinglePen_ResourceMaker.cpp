#include "GamePlay/BaseBuilding/Base/ResourceMaker/SinglePen_ResourceMaker.h"

#include "DataAssets/BaseBuilding/SoCommand/SoCommand_BaseSelected.h"
#include "Engine/Assets/Describe.h"
#include "Engine/Render/Sprite.h"
#include "GamePlay/BaseBuilding/Base/ResourceMaker/SlotListCodec.h"
#include "GamePlay/BaseBuilding/Selection/Base_Selectable.h"
#include "GamePlay/BaseBuilding/Ui/ResourceMaker/Ui_ResourceMaker_SpawnIcons.h"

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
