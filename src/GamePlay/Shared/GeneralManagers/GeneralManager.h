#pragma once

#include "Engine/Prelude.h"

class GeneralManager_AnalyticsInitialize;
class GeneralManager_InProductionNotice;
class GeneralManager_InternetCheck;
class GeneralManager_Tutorial;
class SoCommand_PlayerPrefs;
class SoCommand_SceneManager;

// Takes the game through its gates and into the village. Its object, with all below it, then lives until the game
// quits.
class GeneralManager : public Component {
public:
    Ref<SoCommand_SceneManager> _sceneManager;
    Ref<SoCommand_PlayerPrefs> soCommand_PlayerPrefs;
    Ref<GeneralManager_InProductionNotice> generalManager_InProductionNotice;
    Ref<GeneralManager_InternetCheck> generalManager_InternetCheck;
    Ref<GeneralManager_AnalyticsInitialize> generalManager_AnalyticsInitialize;
    Ref<GeneralManager_Tutorial> generalManager_Tutorial;

protected:
    void OnFirstFrame() override { StartUp(); }

private:
    Task<> StartUp();
    // That of the first start: it is never overwritten.
    void saveApplicationVersion();
};
