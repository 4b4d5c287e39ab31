#pragma once

#include "Engine/Prelude.h"

class BaseUpgraded_EventSo;
class BaseVerification;
class SoCommand_Player;

// Keeps the lock over the land across the river until the bridge is high enough. Development mode never shows it.
class BaseBuildingManager_Map : public Component {
public:
    Ref<BaseVerification> baseVerification;
    Address verdmoorLock;
    Ref<BaseUpgraded_EventSo> baseUpgraded_EventSo;
    Ref<SoCommand_Player> soCommand_Player;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    Routine RefreshOnceBridgeStands();
    void RefreshLock();
    Task<> ShowLock();
    void ReleaseLock();

    Ref<GameObject> spawnedVerdmoorLock;
    Routine findBridgeCoroutine;
    Task<> lockLoad;
};
