/*
 * Puts the lock object over the map while IsValidation is false and takes it away once it is true.
 * OnEnabled waits for the bridge before the first check, and each base upgrade checks again. The
 * lock loads asynchronously, so ShowLock tests the conditions once more when it arrives.
 */
#include "GamePlay/BaseBuilding/Map/BaseBuildingManager_Map.h"

#include "DataAssets/BaseBuilding/Base/AllBase_So.h"
#include "DataAssets/Shared/CustomEvent/Channels.h"
#include "DataAssets/Shared/SoCommand/SoCommand_Player.h"
#include "Engine/Assets/Describe.h"
#include "GamePlay/BaseBuilding/Base/BaseVerification.h"
#include "GamePlay/BaseBuilding/Map/MapLock.h"
#include "GamePlay/Shared/AssetLoader/LoadAsset_Addressable.h"

DESCRIBE(BaseBuildingManager_Map, Component) {
    FIELDS(baseVerification, verdmoorLock, baseUpgraded_EventSo, soCommand_Player);
}

void BaseBuildingManager_Map::OnEnabled() {
    Listen(baseUpgraded_EventSo->OnBaseUpgraded, &BaseBuildingManager_Map::RefreshLock);
    findBridgeCoroutine = RefreshOnceBridgeStands();
}

void BaseBuildingManager_Map::OnDisabled() {
    findBridgeCoroutine.Stop();
    ReleaseLock();
}

// In real time: the loading screen stops the game's time, and must not lift to show the land without its mist.
Routine BaseBuildingManager_Map::RefreshOnceBridgeStands() {
    co_await RealSeconds(0.1f);
    while (!baseVerification->allBase_So->HasReached("Bridge", 0))
        co_await RealSeconds(0.2f);
    RefreshLock();
}

void BaseBuildingManager_Map::RefreshLock() {
    if (soCommand_Player->DevelopmentMode)
        return;
    if (baseVerification->IsValidation()) {
        // Disperse must come before ReleaseLock: it moves the mist off the lock object, with which
        // it would otherwise go.
        if (spawnedVerdmoorLock)
            spawnedVerdmoorLock->GetComponent<MapLock>()->Disperse();
        ReleaseLock();
        Log::Info("Verdmoor unlocked on the map!");
    } else if (!spawnedVerdmoorLock && !lockLoad.IsRunning()) {
        // The test of lockLoad keeps an upgrade during the load from starting a second lock.
        lockLoad = ShowLock();
    }
}

Task<> BaseBuildingManager_Map::ShowLock() {
    spawnedVerdmoorLock = co_await LoadAsset_Addressable::InstantiateAsync(verdmoorLock, &Owner());
    // During the load this component may have been disabled or the bridge upgraded.
    if (!IsActiveAndEnabled() || baseVerification->IsValidation())
        ReleaseLock();
    else
        Log::Info("Bridge not upgraded. Verdmoor remains locked.");
}

void BaseBuildingManager_Map::ReleaseLock() {
    // The field is left null, so that a later refresh can load the lock again.
    LoadAsset_Addressable::ReleaseInstance(std::exchange(spawnedVerdmoorLock, nullptr));
}
