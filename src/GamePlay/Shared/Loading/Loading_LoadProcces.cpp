/*
 * Changes scenes behind a loading screen, with either a slider or an animation. Each entry point
 * hands its switching routine to FinishAfter, which waits for it, restores the time scale,
 * destroys the screen and announces the scene if the switch succeeded. The routines freeze game
 * time around the activation, so their fixed pauses run on real time.
 */
#include "GamePlay/Shared/Loading/Loading_LoadProcces.h"

#include "DataAssets/Shared/CustomEvent/Channels.h"
#include "DataAssets/Shared/SoCommand/SoCommand_AdressableToLoadingIntegration.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Assets/Addressables.h"
#include "Engine/Assets/Describe.h"
#include "GamePlay/Shared/Loading/Loading_ShowProgress.h"

DESCRIBE(Loading_LoadProcces, Component) {
    FIELDS(adressableToLoadingIntegration, eventSo_SceneLoaded, loadingUI, animator, smoothSpeed, _camera);
    OPERATIONS(test);
}

void Loading_LoadProcces::StartLoading_Addressable(const std::string& sceneName) {
    FinishAfter(SwitchBehindSlider(sceneName), sceneName);
}

void Loading_LoadProcces::StartLoading_Animation(const std::string& addressableKey) {
    FinishAfter(SwitchBehindAnimation(addressableKey), addressableKey);
}

// The key is taken by value, since the coroutine outlives the call that passed it.
Routine Loading_LoadProcces::SwitchBehindSlider(std::string key) {
    // Emptied before the load, so that the wait at the end covers just the addresses registered
    // since.
    adressableToLoadingIntegration->Clear();
    loadingUI->Show_SliderPanel();
    const Ref<GameObject> scene = co_await Scene::LoadAsync(key);
    // The scene is loaded by now; the bar runs at its own pace and holds back the activation until
    // it is full.
    co_await FillBar();

    Time::SetScale(0);
    co_await Scene::ActivateAsync(scene);
    co_await RealSeconds(1);
    co_await WaitForRegisteredTemplates();
}

Routine Loading_LoadProcces::SwitchBehindAnimation(std::string key) {
    loadingUI->Show_AnimationPanel();
    animator->SetBool("Start", true);
    // Goes on at 95 percent of the opening animation.
    co_await WaitForState("Loading_Start", 0.95f);
    co_await RealSeconds(0.5f);

    co_await Scene::ActivateAsync(co_await Scene::LoadAsync(key));
    Log::Info("Scene '{}' is active behind the loading screen.", key);
    Time::SetScale(0);
    co_await RealSeconds(0.5f);

    if (_camera)
        _camera->SetActive(false);
    animator->SetBool("End", true);
    animator->SetBool("Start", false);
    Log::Info("The loading screen is closing.");
    co_await WaitForState("Loading_End", 1);
}

// Both routines may stop with game time frozen, so the clean-up here runs after a failure too.
Routine Loading_LoadProcces::FinishAfter(Routine switching, std::string key) {
    bool switched = true;
    try {
        co_await switching;
    } catch (const std::exception& error) {
        Log::Error("Failed to load scene '{}': {}", key, error.what());
        switched = false;
    }
    Time::SetScale(1);
    // Before the raise, so that a handler's failure cannot leave the screen covered.
    Owner().Destroy();
    if (switched)
        eventSo_SceneLoaded->Raise(key);
}

Routine Loading_LoadProcces::FillBar() {
    for (float progress = 0; progress < 1;) {
        // At a smoothSpeed of 0.5 the bar takes two real seconds. The speed must be above zero for
        // the loop to end.
        progress += Time::RealDelta() * smoothSpeed;
        loadingUI->SetProgress(progress);
        co_await NextFrame();
    }
}

Routine Loading_LoadProcces::WaitForRegisteredTemplates() {
    std::vector<Task<Ref<GameObject>>> loads;
    loads.reserve(adressableToLoadingIntegration->keys.size());
    // Starts all loads before the first is awaited, so that they run side by side.
    for (const std::string& address : adressableToLoadingIntegration->keys)
        loads.push_back(Addressables::LoadTemplateAsync(address));
    for (const auto& load : loads) {
        // Caught for each load, so one broken template does not end the wait for the others.
        try {
            if (const Ref<GameObject> loaded = co_await load)
                Log::Info("IsDone{}", loaded->name);
        } catch (const ContentError& error) {
            Log::Warning("The scene is shown without one of its templates: {}", error.what());
        }
    }
}

Routine Loading_LoadProcces::WaitForState(std::string state, float normalizedTime) {
    // The state is compared as well, because until the animator has entered it, the time belongs
    // to another one.
    while (animator->CurrentState() != state || animator->NormalizedTime() < normalizedTime)
        co_await NextFrame();
}
