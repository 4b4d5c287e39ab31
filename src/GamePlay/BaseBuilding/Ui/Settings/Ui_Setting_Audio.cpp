/*
 * Connects two sliders and two toggles to the audio mixer command, which holds the values. Open
 * loads the settings, binds the listeners once, copies the values into the controls and then shows
 * the panel. After that, each control's change goes through its own handler to the mixer command.
 * Disabling the component removes the listeners, and the next Open binds them again.
 */
#include "GamePlay/BaseBuilding/Ui/Settings/Ui_Setting_Audio.h"

#include "DataAssets/Shared/Audio/SoCommand_SetAudioMixer.h"
#include "DataAssets/Shared/SoCommand/SoCommand_Player.h"
#include "Engine/Assets/Describe.h"
#include "Engine/Ui/Slider.h"
#include "Engine/Ui/Toggle.h"
#include "UIAnimation/UIAPanel.h"

DESCRIBE(Ui_Setting_Audio, Component) {
    FIELDS(soCommand_Player, soCommand_SetAudioMixer, panelRoot, slider_SFX, toggle_SFX, slider_Music, toggle_Music);
    OPERATIONS(Open, TogglePanel, Close);
}

void Ui_Setting_Audio::Open() {
    if (!soCommand_Player->Allowed_OpenProfilePanel)
        return;
    // Loading comes first because RefreshUi reads its values back from this same object.
    soCommand_SetAudioMixer->LoadAndApply();
    BindListeners();
    RefreshUi();
    UIAnimation::Show(*panelRoot);
}

void Ui_Setting_Audio::TogglePanel() {
    // This check guards closing as well: while the permission is off, a toggle leaves an open
    // panel open. Close itself has no such check.
    if (!soCommand_Player->Allowed_OpenProfilePanel)
        return;
    if (UIAnimation::IsOpen(*panelRoot))
        Close();
    else
        Open();
}

void Ui_Setting_Audio::Close() {
    UIAnimation::Hide(*panelRoot);
}

void Ui_Setting_Audio::BindListeners() {
    // The exchange sets the flag and returns its old value, so a second Open stops here and no
    // handler is added twice.
    if (std::exchange(listenersBound, true))
        return;
    slider_SFX->ValueChanged.Add(this, &Ui_Setting_Audio::OnSfxVolumeChanged);
    toggle_SFX->ValueChanged.Add(this, &Ui_Setting_Audio::OnSfxEnabledChanged);
    slider_Music->ValueChanged.Add(this, &Ui_Setting_Audio::OnMusicVolumeChanged);
    toggle_Music->ValueChanged.Add(this, &Ui_Setting_Audio::OnMusicEnabledChanged);
}

void Ui_Setting_Audio::UnbindListeners() {
    listenersBound = false;
    for (const auto& slider : {slider_SFX, slider_Music})
        if (slider)
            slider->ValueChanged.RemoveAll(this);
    for (const auto& toggle : {toggle_SFX, toggle_Music})
        if (toggle)
            toggle->ValueChanged.RemoveAll(this);
}

void Ui_Setting_Audio::RefreshUi() {
    // Set without notifying, or filling the controls would call the change handlers and write the
    // values back to the mixer.
    slider_SFX->SetValueWithoutNotify(soCommand_SetAudioMixer->SfxVolume());
    toggle_SFX->SetIsOnWithoutNotify(soCommand_SetAudioMixer->SfxEnabled());
    slider_Music->SetValueWithoutNotify(soCommand_SetAudioMixer->MusicVolume());
    toggle_Music->SetIsOnWithoutNotify(soCommand_SetAudioMixer->MusicEnabled());
    RefreshSliderInteractable();
}

void Ui_Setting_Audio::RefreshSliderInteractable() {
    // A slider can be moved only while its sound is on, so both toggle handlers call this after
    // they change the mixer.
    slider_SFX->SetInteractable(soCommand_SetAudioMixer->SfxEnabled());
    slider_Music->SetInteractable(soCommand_SetAudioMixer->MusicEnabled());
}

void Ui_Setting_Audio::OnSfxVolumeChanged(float volume) {
    soCommand_SetAudioMixer->SetSfxVolume(volume);
}

void Ui_Setting_Audio::OnMusicVolumeChanged(float volume) {
    soCommand_SetAudioMixer->SetMusicVolume(volume);
}

void Ui_Setting_Audio::OnSfxEnabledChanged(bool isOn) {
    soCommand_SetAudioMixer->SetSfxEnabled(isOn);
    RefreshSliderInteractable();
}

void Ui_Setting_Audio::OnMusicEnabledChanged(bool isOn) {
    soCommand_SetAudioMixer->SetMusicEnabled(isOn);
    RefreshSliderInteractable();
}
