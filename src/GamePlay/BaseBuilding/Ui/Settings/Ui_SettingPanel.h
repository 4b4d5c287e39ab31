#pragma once

#include "Engine/Prelude.h"

// What the settings panel's store buttons call.
class Ui_SettingPanel : public Component {
public:
    void RateApp();
    void OpenAppPage();
    void OpenAppPageAndDownload();
    void OpenDeveloperApps();
    void CheckForUpdate();
};
