/*
 * Runs start-up as one coroutine: three gates awaited in turn, then the application settings, the
 * tutorial and the first scene. Nothing after a gate happens until that gate completes.
 */
#include "GamePlay/Shared/GeneralManagers/GeneralManager.h"

#include "DataAssets/Shared/SoCommand/SoCommand_PlayerPrefs.h"
#include "DataAssets/Shared/SoCommand/SoCommand_SceneManager.h"
#include "Engine/Assets/Describe.h"
#include "Engine/Services/Application.h"
#include "Engine/Services/LaunchSettings.h"
#include "GamePlay/Shared/Analytics/GeneralManager_AnalyticsInitialize.h"
#include "GamePlay/Shared/GeneralManagers/GeneralManager_InProductionNotice.h"
#include "GamePlay/Shared/GeneralManagers/GeneralManager_InternetCheck.h"
#include "GamePlay/Shared/Tutorial/GeneralManager_Tutorial.h"

DESCRIBE(GeneralManager, Component) {
    FIELDS(_sceneManager, soCommand_PlayerPrefs, generalManager_InProductionNotice, generalManager_InternetCheck,
           generalManager_AnalyticsInitialize, generalManager_Tutorial);
}

Task<> GeneralManager::StartUp() {
    co_await generalManager_InProductionNotice->Agreed();
    co_await generalManager_InternetCheck->WaitForInternetAsync();
    // Comes after the internet gate, so a connection has been confirmed by the time analytics
    // starts.
    co_await generalManager_AnalyticsInitialize->InitializeAnalytics();

    Service<Application>().targetFrameRate = 60;
    Service<Application>().keepScreenAwake = true;
    saveApplicationVersion();
    // Has to come before LoadScene, or the change of scene would take this object with it.
    Owner().KeepAcrossScenes();
    generalManager_Tutorial->StartTutorial();
    _sceneManager->LoadScene(_sceneManager->key_Basebuilding1Scene, SoCommand_SceneManager::E_LoadingType::Slider);
}

void GeneralManager::saveApplicationVersion() {
    constexpr std::string_view Key = "ApplicationVersion";
    // A player who first started version 1.0 and updates to 1.1 keeps "1.0" here.
    if (!soCommand_PlayerPrefs->HasKey(Key))
        soCommand_PlayerPrefs->Save(Key, Service<LaunchSettings>().version);
}
