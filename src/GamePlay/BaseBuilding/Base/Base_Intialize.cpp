/*
 * Fills the slots of a newly created base and keeps the base in two registries while it is
 * enabled. Creation has to come first, since OnEnabled and OnDisabled use the container that
 * OnCreated looked up.
 */
#include "GamePlay/BaseBuilding/Base/Base_Intialize.h"

#include "DataAssets/BaseBuilding/Base/AllBase_So.h"
#include "DataAssets/BaseBuilding/SoCommand/SoCommand_BaseRegistry.h"
#include "Engine/Assets/Describe.h"
#include "GamePlay/BaseBuilding/Base/Base_DataContainer.h"
#include "GamePlay/BaseBuilding/Base/Base_Upgrade.h"
#include "GamePlay/BaseBuilding/Item/Base_SpawnItem.h"
#include "GamePlay/BaseBuilding/Item/Item_DataContainer.h"

DESCRIBE(Base_Intialize, Component) {
    FIELDS(StartUpItems, allBase_So, soCommand_BaseRegistry);
}

// Throws at the first item that fits no slot. OnCreated dereferences the same lookup directly, so
// it depends on this condition.
void Base_Intialize::Validate() const {
    for (const Ref<Item_DataContainer>& item : StartUpItems)
        if (!Base_Upgrade::IsThisItemForWhichCos(*item, *GetComponent<Base_DataContainer>()))
            throw std::runtime_error(fmt::format("the start-up item {} fits no slot", item->ItemName));
}

void Base_Intialize::OnCreated() {
    base_dataContainer = GetComponent<Base_DataContainer>();
    const auto spawner = GetComponent<Base_SpawnItem>();
    // Two start-up items with the same CosName go to the same slot, in list order.
    for (const Ref<Item_DataContainer>& item : StartUpItems)
        spawner->PutInSlot(*Base_Upgrade::IsThisItemForWhichCos(*item, *base_dataContainer),
                           spawner->SpawnAndTrack(item));
}

void Base_Intialize::OnEnabled() {
    allBase_So->AddBase(base_dataContainer);
    soCommand_BaseRegistry->Register(base_dataContainer->enumSo_Base, base_dataContainer);
}

void Base_Intialize::OnDisabled() {
    allBase_So->RemoveBase(base_dataContainer);
    soCommand_BaseRegistry->Unregister(base_dataContainer->enumSo_Base, base_dataContainer);
}
