#pragma once

#include "DataAssets/Shared/Resources/PlayerResources_SO.h"

// The resource store as a cheat tool sees it.
class Cheat_ResourceDatabase : public Component {
public:
    using Kind = PlayerResources_SO::Kind;

    Ref<PlayerResources_SO> playerResources;

    // Takes the list that GetAll gives.
    void Init() { cachedTypes = playerResources->GetAllEnumSo(); }
    const std::vector<Kind>& GetAll() const { return cachedTypes; }
    const Ref<PlayerResources_SO>& GetRaw() const { return playerResources; }

    int GetAmount(const Kind& kind) const { return playerResources->NewGetAmount(kind); }
    void Set(const Kind& kind, int amount) { playerResources->SetAmount(kind, amount); }
    void Add(const Kind& kind, int amount) { playerResources->IncreaseAmount(kind, amount); }
    // Opens the not-enough alert instead when there is too little.
    void Remove(const Kind& kind, int amount);

private:
    std::vector<Kind> cachedTypes;
};
