#pragma once

#include "DataAssets/Shared/Resources/ResourceTypeAndAmount.h"
#include "Engine/Prelude.h"

class AllBase_So;
class PlayerResources_SO;

// The older task model: a question about the village, with no state and no reward. The quest line uses BaseTask.
class PlayersTask_So : public Asset {
public:
    bool IsBuildBase = false;
    bool IsCollectResource = false;
    bool IsPayResource = false;
    std::string Description;

    virtual bool IsCompleted() const = 0;
};

// A base of that name stands, at any level.
class Task_BuildBase_So : public PlayersTask_So {
public:
    std::string baseName;
    Ref<AllBase_So> allBaseSo;

    bool IsCompleted() const override;
};

// The store holds every listed amount.
class Task_CollectingResource_So : public PlayersTask_So {
public:
    Ref<PlayerResources_SO> playerResources;
    std::vector<ResourceTypeAndAmount> resourceTypeAndAmounts;

    bool IsCompleted() const override;
};

// The same, and the amounts can be handed over.
class Task_PayResource_So : public PlayersTask_So {
public:
    Ref<PlayerResources_SO> playerResources_SO;
    std::vector<ResourceTypeAndAmount> resourceTypeAndAmounts;

    bool IsCompleted() const override;
    // Takes each amount that is there, and opens the alert for each that is not.
    void pay();
};
