/*
 * Puts the window, sound, clock and content files together into one Launch and drives it a Step at
 * a time. Each Step takes events, shows due notifications and, unless the run is paused, draws a
 * frame and sleeps.
 */
#include "App/DesktopGame.h"

#include <thread>

#include "Engine/Render/Sprite.h"
#include "Engine/Services/Application.h"
#include "Engine/Ui/Renderer.h"
#include "Platform/AssetFolder.h"
#include "Platform/Audio/OpenAlDevice.h"
#include "Platform/DesktopEvents.h"

using namespace std::chrono;

DesktopGame::DesktopGame(const Window::Options& windowOptions, LaunchOptions launchOptions)
    : window(windowOptions), audio(OpenAlDevice::OpenOrSilent()), content(AssetFolder()),
      launch(content, clock, std::move(launchOptions)) {
    content.AddFolder(AssetFolder() / "content");
    Provide<AudioDevice>(*audio);
    Service<Screen>() = window.GetScreen();
    window.SetIcon(*Sprite::Find("app/Icon"));
    launch.runtime.Open(Launch::FirstScene);
}

DesktopGame::~DesktopGame() {
    launch.runtime.SetFocused(false);
    launch.runtime.SetPaused(true);
}

void DesktopGame::Step() {
    Runtime& runtime = launch.runtime;
    // Waiting up to half a second keeps a paused game from spinning. The events can change the
    // paused state, so it is read again below.
    PumpDesktopEvents(window, runtime, runtime.IsPaused() ? 500ms : 0ms);
    launch.notifications.ShowDue();
    if (runtime.IsPaused())
        return;
    Service<Screen>() = window.GetScreen();
    runtime.Frame([this] {
        Service<Renderer>().Draw(window.Device());
        window.Present();
    });

    // A late frame is not made up for.
    nextFrame = std::max(nextFrame + nanoseconds(1s) / Service<Application>().targetFrameRate, steady_clock::now());
    // At 60 frames a second the gap is 16,666,666 ns. A frame that ends 5 ms past its due time
    // moves nextFrame to now, so there is no sleep.
    std::this_thread::sleep_until(nextFrame);
}
