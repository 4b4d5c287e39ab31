#include <iostream>
#include <thread>

#include "App/Options.h"
#include "Engine/Assets/ContentFiles.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Services/Application.h"
#include "Engine/Ui/Renderer.h"
#include "Platform/AssetFolder.h"
#include "Platform/Audio/OpenAlDevice.h"
#include "Platform/Desktop/NotificationDaemon.h"
#include "Platform/DesktopEvents.h"
#include "Platform/SystemClock.h"
#include "Platform/Window.h"

using namespace std::chrono;

namespace {

void RunUntilQuit(Window& window, Launch& launch) {
    Runtime& runtime = launch.runtime;
    const auto& application = Service<Application>();
    const std::function draw = [&] {
        Service<Renderer>().Draw(window.Device());
        window.Present();
    };

    auto nextFrame = steady_clock::now();
    while (!application.IsQuitting()) {
        PumpDesktopEvents(window, runtime, runtime.IsPaused() ? 500ms : 0ms);
        launch.notifications.ShowDue();
        if (runtime.IsPaused())
            continue;
        Service<Screen>() = window.GetScreen();
        runtime.Frame(draw);

        // A late frame is not made up for.
        nextFrame = std::max(nextFrame + nanoseconds(1s) / application.targetFrameRate, steady_clock::now());
        std::this_thread::sleep_until(nextFrame);
    }
}

void Play(const Options& options) {
    Window window({.size = options.windowSize});
    const auto audio = OpenAlDevice::OpenOrSilent();
    SystemClock clock;
    ContentFiles content(AssetFolder());
    content.AddFolder(AssetFolder() / "content");

    Launch launch(content, clock, options.launch);
    Provide<AudioDevice>(*audio);
    Service<Screen>() = window.GetScreen();
    window.SetIcon(*Sprite::Find("app/Icon"));
    launch.runtime.Open(Launch::FirstScene);
    RunUntilQuit(window, launch);
}

} // namespace

int main(int argc, char** argv) {
    try {
        Options options;
        options.launch.notificationDisplay = SendToNotificationDaemon;
        if (const auto status = ParseGameOptions(argc, argv, options))
            return *status;
        Play(options);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "verdmoor: " << error.what() << '\n';
        return 1;
    }
}
