#pragma once

#include "Engine/Prelude.h"

class Animator;
class EventSo_SceneLoaded;
class Loading_ShowProgress;
class SoCommand_AdressableToLoadingIntegration;

// One loading screen: it outlives the switch that it makes, announces the new scene and destroys itself. When the scene
// cannot be loaded it logs why and goes, leaving the old scene running.
class Loading_LoadProcces : public Component {
public:
    Ref<SoCommand_AdressableToLoadingIntegration> adressableToLoadingIntegration;
    Ref<EventSo_SceneLoaded> eventSo_SceneLoaded;
    Ref<Loading_ShowProgress> loadingUI;
    // Runs in real time. The bools "Start" and "End" lead to the states "Loading_Start" and "Loading_End".
    Ref<Animator> animator;
    // How much of the bar fills in a second.
    float smoothSpeed = 2;
    // Optional: the screen's own camera, switched off before the closing animation.
    Ref<GameObject> _camera;

    void StartLoading_Addressable(const std::string& sceneName);
    void StartLoading_Animation(const std::string& addressableKey);
    // Only logs: for trying out an animation event.
    void test() const { Log::Info("test"); }

protected:
    void OnCreated() override { Owner().KeepAcrossScenes(); }

private:
    Routine SwitchBehindSlider(std::string key);
    Routine SwitchBehindAnimation(std::string key);
    Routine FinishAfter(Routine switching, std::string key);
    Routine FillBar();
    Routine WaitForRegisteredTemplates();
    Routine WaitForState(std::string state, float normalizedTime);
};
