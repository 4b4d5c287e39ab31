/*
 * Joins one pen to its maker and, on a tap, selects the base and makes this pen the current one.
 */
#include "GamePlay/BaseBuilding/Base/ResourceMaker/SinglePen_ResourceMaker.h"

#include "Engine/Assets/Describe.h"
#include "Engine/Render/Sprite.h"
#include "GamePlay/BaseBuilding/Base/ResourceMaker/SlotListCodec.h"
#include "GamePlay/BaseBuilding/Selection/Base_Selectable.h"
#include "GamePlay/BaseBuilding/Ui/ResourceMaker/Ui_ResourceMaker_SpawnIcons.h"

DESCRIBE(SinglePen_ResourceMaker, Component) {
    FIELDS(PenConfig, base_ResourceMaker_Pen);
}

void SinglePen_ResourceMaker::Initialize() {
    PenConfig.Pen_ResourceMaker = this;
    // The maker gets a reference to this component's own config, and its position in the list
    // decides which saved pen it receives.
    base_ResourceMaker_Pen->AllPenConfigs.emplace_back(&PenConfig);
}

void SinglePen_ResourceMaker::OnDisabled() {
    base_ResourceMaker_Pen->UnlinkCurrentPen();
}

// The pen is chosen last, because a selection may close the panel, which forgets its pen.
void SinglePen_ResourceMaker::Interact() {
    // Without a successful selection, no pen is chosen.
    if (!base_ResourceMaker_Pen->GetComponent<Base_Selectable>()->BaseSelected())
        return;
    base_ResourceMaker_Pen->SelectPen(&PenConfig, this);
    Ui_ResourceMaker_SpawnIcons::RefreshIfOpen();
}
