#pragma once

#include <map>
#include <string>

// What the command line and the settings file say about this launch. An empty text leaves the game's own value.
struct LaunchSettings {
    bool developmentMode = false;
    std::string version;

    // Where the internet check is sent.
    std::string checkUrl;
    std::string packageId = "com.verdmoor.game";
    // The web address of the app store.
    std::string storeHost = "https://store.example.com";
    // A secret: never log it.
    std::string analyticsAppToken;
    // The attribution service's, by the name of the event, such as GameOpened or TutorialStep.
    std::map<std::string, std::string> analyticsEventTokens;
};
