/*
 * Registers the run's services, drives the engine frame by frame and tears the run down in the
 * destructor. Frame fixes the order in which input, component steps, timed routines, animation,
 * destruction, layout and drawing see each other's results. SetPaused and SetFocused pass a change
 * of the host's state on to the world and ignore a repeated one.
 */
#include "Engine/Runtime.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/Tween.h"
#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Audio/AudioDevice.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Scheduler.h"
#include "Engine/Core/Time.h"
#include "Engine/Input/InputQueue.h"
#include "Engine/Input/PointerDispatcher.h"
#include "Engine/Scene/World.h"
#include "Engine/Services/Preferences.h"
#include "Engine/Ui/Layout.h"

Runtime::Runtime(ContentFiles& content, Clock& clock, std::uint32_t seed) {
    Provide<ContentFiles>(content);
    Provide<Clock>(clock);
    Random::Seed(seed);
    Time::SkipToNow();
}

Runtime::~Runtime() {
    {
        // The inner block ends this hold before the flush below, so what quitting callbacks save
        // is gathered first and then written.
        const Preferences::Hold hold(Prefs());
        Service<World>().Quit();
        Service<Scheduler>().StopAll();
    }
    Prefs().Flush();
    EndRun();
}

void Runtime::Open(std::string_view sceneName) {
    const Ref<GameObject> scene = Assets().FindScene(sceneName);
    if (!scene)
        throw ContentError("there is no scene '" + std::string(sceneName) + "'");
    Service<World>().SwitchTo(*scene);
}

void Runtime::Frame(const std::function<void()>& draw) {
    auto& world = Service<World>();
    auto& scheduler = Service<Scheduler>();
    const Preferences::Hold hold(Prefs());

    Time::BeginFrame();
    Service<InputQueue>().BeginFrame();
    Service<PointerDispatcher>().Dispatch();
    world.RunFirstFrames();
    world.RunFrameSteps();
    scheduler.ResumeTimed();
    Animator::AdvanceAll();
    Tween::AdvanceAll();
    world.RunAfterFrameSteps();
    // Doomed objects go before the layout is rebuilt, so neither layout nor drawing spends work on
    // them.
    world.DestroyDoomed();
    RebuildAllLayouts();
    if (draw)
        draw();
    scheduler.ResumeAtEndOfFrame();
}

void Runtime::SetPaused(bool isPaused) {
    // The exchange stores the new state before anything is notified, so callbacks that ask
    // IsPaused already get the new answer.
    if (std::exchange(paused, isPaused) == isPaused)
        return;
    const Preferences::Hold hold(Prefs());
    Time::SkipToNow();
    Service<InputQueue>().CancelAll();
    Service<World>().NotifyPaused(paused);
    Audio().SetPaused(paused);
    if (paused)
        Prefs().Flush();
}

void Runtime::SetFocused(bool isFocused) {
    if (std::exchange(focused, isFocused) == isFocused)
        return;
    const Preferences::Hold hold(Prefs());
    Service<World>().NotifyFocusChanged(focused);
}
