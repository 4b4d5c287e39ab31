#pragma once

#include "Engine/Prelude.h"

class BaseUpgraded_EventSo;
class EnumSo_Base;
class EnumSo_ResourceType;
class PlayerResources_SO;
class SoCommand_BaseRegistry;

// Refills motivation by one point per step. In the village it runs on game time; whenever it stops running (pause,
// quit, another scene) it saves the moment, and on coming back it credits the time between, so each second counts once.
// Whenever the timer starts, stops or starts a new step, it writes the moment to the store as well, so that whatever
// flushes next carries the timer in step with the amount: time spent at the limit is never credited after a kill.
class Ui_Resource_SaveLoadMotivationProgress : public Component {
public:
    Ref<PlayerResources_SO> playerResources;
    Ref<EnumSo_ResourceType> motivationType;
    // Seconds; used when the store's step is not positive.
    float fallbackStepTime = 300;
    // A longer absence is credited with nothing.
    float maxTrustedOfflineSeconds = 86400;

    // The base that sets the limit and the step. Nothing is credited or saved before it stands.
    Ref<EnumSo_Base> mosque;
    Ref<SoCommand_BaseRegistry> soCommand_BaseRegistry;
    Ref<BaseUpgraded_EventSo> baseUpgraded_EventSo;

    // Seconds to the next point; 0 while the timer is stopped.
    float GetRemainingTime() const;
    int GetMax() const;
    float GetStep() const;
    void StopTimer();

protected:
    void OnEnabled() override;
    void OnFrame() override;
    void OnPaused(bool paused) override;
    void OnDisabled() override { HandOver(); }

private:
    // The progress passes from the saved keys to the timer, and back.
    void TakeOver();
    void HandOver();
    void LoadProgress();
    void SaveProgress();
    // The timer as it is now, into the store without a flush.
    void WriteProgressKeys();

    void Regenerate();
    void OnResourceChanged();
    void StartFreshTimer();
    // Stops the timer at the limit; below it, starts a full step unless one is under way.
    void ValidateTimerState();
    bool IsWithinStep(float seconds) const { return seconds > 0 && seconds <= GetStep(); }
    // The points that fit below the limit.
    int Room() const;

    float runtimeTimer = 0;
    bool timerRunning = false;
    // While the progress lies in the saved keys and not in the timer.
    bool isLoading = true;
};
