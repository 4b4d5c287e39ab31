/*
 * Reads the options, then steps the game until the application is quitting. Help or a bad option
 * returns its status before a window is opened, and an exception ends the run with one line and
 * status 1.
 */
#include <iostream>

#include "App/DesktopGame.h"
#include "App/Options.h"
#include "Engine/Services/Application.h"
#include "Platform/Desktop/NotificationDaemon.h"

int main(int argc, char** argv) {
    try {
        Options options;
        options.launch.notificationDisplay = SendToNotificationDaemon;
        if (const auto status = ParseGameOptions(argc, argv, options))
            return *status;
        DesktopGame game({.size = options.windowSize}, options.launch);
        while (!Service<Application>().IsQuitting())
            game.Step();
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "verdmoor: " << error.what() << '\n';
        return 1;
    }
}
