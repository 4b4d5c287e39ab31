/*
 * Maps each base kind to its live base, and builds the other lookups and the camera commands on
 * GetBase. Bases enter and leave through Register and Unregister, while GetBase also removes an
 * entry whose base has gone, so even a lookup can change the map.
 */
#include "DataAssets/BaseBuilding/SoCommand/SoCommand_BaseRegistry.h"

#include "DataAssets/Shared/EnumSo/EnumSo.h"
#include "Engine/Assets/Describe.h"
#include "GamePlay/BaseBuilding/Base/Base_DataContainer.h"
#include "GamePlay/BaseBuilding/Selection/Base_Selectable.h"

DESCRIBE(SoCommand_BaseRegistry, SharedAsset) {
    OPERATIONS(SelectBaseMoveCamera, SelectProducerMoveCamera);
}

// A second base of the same kind replaces the first.
void SoCommand_BaseRegistry::Register(const Ref<EnumSo_Base>& baseId, const Ref<Base_DataContainer>& baseData) {
    if (baseId && baseData)
        bases[baseId.Get()] = baseData;
}

void SoCommand_BaseRegistry::Unregister(const Ref<EnumSo_Base>& baseId, const Ref<Base_DataContainer>& baseData) {
    if (GetBase(baseId) == baseData)
        bases.erase(baseId.Get());
}

Ref<Base_DataContainer> SoCommand_BaseRegistry::GetBase(const Ref<EnumSo_Base>& baseId) {
    // An empty id finds nothing, because Register never stores one.
    const auto entry = bases.find(baseId.Get());
    if (entry == bases.end())
        return nullptr;
    if (entry->second)
        return entry->second;
    bases.erase(entry);
    return nullptr;
}

Ref<GameObject> SoCommand_BaseRegistry::GetBaseTransform(const Ref<EnumSo_Base>& baseId) {
    const Ref<Base_DataContainer> base = GetBase(baseId);
    return base ? &base->Owner() : nullptr;
}

Ref<GameObject> SoCommand_BaseRegistry::GetProducer(const Ref<EnumSo_ResourceType>& resourceType) {
    // An empty resource type, or one whose producer is not registered, gives an empty reference.
    return resourceType ? GetBaseTransform(resourceType->producerBase) : nullptr;
}

bool SoCommand_BaseRegistry::SelectBaseMoveCamera(const Ref<EnumSo_Base>& baseId) {
    const Ref<Base_DataContainer> base = GetBase(baseId);
    if (!base)
        return false;
    // Relies on a registered base carrying Base_Selectable. The answer tells that the base was
    // found, not how the selection went.
    base->GetComponent<Base_Selectable>()->BaseSelected();
    return true;
}

bool SoCommand_BaseRegistry::SelectProducerMoveCamera(const Ref<EnumSo_ResourceType>& resourceType) {
    return resourceType && SelectBaseMoveCamera(resourceType->producerBase);
}
