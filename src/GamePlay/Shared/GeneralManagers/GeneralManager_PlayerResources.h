#pragma once

#include "DataAssets/Shared/Resources/ResourceTypeAndAmount.h"
#include "Engine/Prelude.h"

class PlayerResources_SO;

// What a new player starts with.
class GeneralManager_PlayerResources_InitialResourcePack : public Component {
public:
    Ref<PlayerResources_SO> playerResources_SO;
    std::vector<ResourceTypeAndAmount> resourceTypes;

    bool IsFirstPlay() const;
    // Grants the pack and remembers that it has.
    void InitialResourcePack();
};

// Fills the resource store at boot: with the start pack on the first play, and from the save after that.
class GeneralManager_PlayerResources_LoadResources : public Component {
public:
    Ref<PlayerResources_SO> playerResources_SO;
    Ref<GeneralManager_PlayerResources_InitialResourcePack> generalManager_PlayerResources_InitialResourcePack;

    void loadResources();

protected:
    void OnCreated() override;
};
