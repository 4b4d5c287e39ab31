#pragma once

#include <unordered_map>

#include "Engine/Prelude.h"

class Base_DataContainer;
class EnumSo_Base;
class EnumSo_ResourceType;

// The live base of each kind. A lookup gives an empty reference when there is none, and forgets a base that has gone
// without unregistering.
class SoCommand_BaseRegistry : public SharedAsset {
public:
    void Register(const Ref<EnumSo_Base>& baseId, const Ref<Base_DataContainer>& baseData);
    // An entry that the base's next level has taken over stays.
    void Unregister(const Ref<EnumSo_Base>& baseId, const Ref<Base_DataContainer>& baseData);

    Ref<Base_DataContainer> GetBase(const Ref<EnumSo_Base>& baseId);
    Ref<GameObject> GetBaseTransform(const Ref<EnumSo_Base>& baseId);
    Ref<GameObject> GetProducer(const Ref<EnumSo_ResourceType>& resourceType);

    // Both select the base as a tap on it would, and answer whether it was found.
    bool SelectBaseMoveCamera(const Ref<EnumSo_Base>& baseId);
    bool SelectProducerMoveCamera(const Ref<EnumSo_ResourceType>& resourceType);

private:
    std::unordered_map<const EnumSo_Base*, Ref<Base_DataContainer>> bases;
};
