#pragma once

#include <filesystem>
#include <memory>

#include "Engine/Runtime.h"
#include "Engine/Services/LaunchSettings.h"
#include "Engine/Services/LinkOpener.h"
#include "Engine/Services/Network.h"
#include "Engine/Services/Preferences.h"
#include "Platform/Analytics/FileAnalyticsClients.h"
#include "Platform/Desktop/DesktopNotifications.h"
#include "Platform/Save/SaveFile.h"

struct LaunchOptions {
    // Where the save file and everything else that the game writes is kept.
    std::filesystem::path dataDir;
    // The connectivity check is answered here, and links are logged instead of opened.
    bool offline = false;
    // Only the game itself has one, so that no test can reach the user's desktop.
    DesktopNotifications::Display notificationDisplay;
    LaunchSettings settings;
    std::uint32_t seed = 0;
};

// One run of the game on the desktop's services, as both the game and playtest put it together. The caller provides
// the screen and the sound, then opens the first scene.
class Launch {
public:
    static constexpr std::string_view FirstScene = "Start";

    // Throws, with a line for the player, when the data folder cannot be used.
    Launch(ContentFiles& content, Clock& clock, LaunchOptions launchOptions);

private:
    LaunchOptions options;
    SaveFile saveFile;
    Preferences preferences;
    std::unique_ptr<Network> network;
    std::unique_ptr<LinkOpener> links;
    FileAttributionClient attribution;
    FileMobileAnalyticsClient mobileAnalytics;
    FileEngineAnalyticsClient engineAnalytics;

public:
    // The caller has it show what is due.
    DesktopNotifications notifications;
    // Last, so that the run quits while its services are still there.
    Runtime runtime;
};
