/*
 * Hands each button operation of the settings panel straight to the QuoralUtils function of the
 * same name; it keeps no state and returns nothing, so a caller cannot tell whether a page really
 * opened.
 */
#include "GamePlay/BaseBuilding/Ui/Settings/Ui_SettingPanel.h"

#include "Engine/Assets/Describe.h"
#include "GamePlay/Shared/QuoralIntent/QuoralUtils.h"

DESCRIBE(Ui_SettingPanel, Component) {
    OPERATIONS(RateApp, OpenAppPage, OpenAppPageAndDownload, OpenDeveloperApps, CheckForUpdate);
}

void Ui_SettingPanel::RateApp() {
    QuoralUtils::RateApp();
}

void Ui_SettingPanel::OpenAppPage() {
    QuoralUtils::OpenAppPage();
}

void Ui_SettingPanel::OpenAppPageAndDownload() {
    QuoralUtils::OpenAppPageAndDownload();
}

void Ui_SettingPanel::OpenDeveloperApps() {
    QuoralUtils::OpenDeveloperApps();
}

void Ui_SettingPanel::CheckForUpdate() {
    QuoralUtils::CheckForUpdate();
}
