/*
 * Lifts the selection limits on a press, then has the registry select the producer of the stored
 * resource.
 */
#include "GamePlay/BaseBuilding/Ui/Widgets/Ui_ProducerSelector.h"

#include "DataAssets/BaseBuilding/SoCommand/SoCommand_BaseRegistry.h"
#include "DataAssets/Shared/EnumSo/EnumSo.h"
#include "DataAssets/Shared/SoCommand/SoCommand_Player.h"
#include "Engine/Assets/Describe.h"

DESCRIBE(Ui_ProducerSelector, Component) {
    FIELDS(soCommand_Player, soCommand_BaseRegistry, EnumSo_ResourceType);
    OPERATIONS(SelectProducer);
}

void Ui_ProducerSelector::SelectProducer() {
    // Comes first, so that no limit is left to block the selection below.
    soCommand_Player->AllowedSelectAllBases();
    // Ui_CostCards::Initialize can replace this type at run time.
    soCommand_BaseRegistry->SelectProducerMoveCamera(EnumSo_ResourceType);
    Log::Info("SelectProducer{}", EnumSo_ResourceType ? EnumSo_ResourceType->name : "");
}
