#pragma once

#include "Engine/Prelude.h"

class Slider;
class SoCommand_Player;
class SoCommand_SetAudioMixer;
class Toggle;

// Opens the panel of sound settings and passes every change on at once. It sits outside that panel.
class Ui_Setting_Audio : public Component {
public:
    Ref<SoCommand_Player> soCommand_Player;
    Ref<SoCommand_SetAudioMixer> soCommand_SetAudioMixer;
    // Starts inactive.
    Ref<GameObject> panelRoot;
    Ref<Slider> slider_SFX, slider_Music;
    Ref<Toggle> toggle_SFX, toggle_Music;

    // Open and TogglePanel do nothing while the player may not open the panel.
    void Open();
    void TogglePanel();
    void Close();

protected:
    void OnDisabled() override { UnbindListeners(); }

private:
    void BindListeners();
    void UnbindListeners();
    void RefreshUi();
    void RefreshSliderInteractable();
    void OnSfxVolumeChanged(float volume);
    void OnMusicVolumeChanged(float volume);
    void OnSfxEnabledChanged(bool isOn);
    void OnMusicEnabledChanged(bool isOn);

    bool listenersBound = false;
};
