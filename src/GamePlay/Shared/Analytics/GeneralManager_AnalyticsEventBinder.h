/*
 * Declares a component that holds the recorder and a reference to each event channel whose events
 * it reports.
 */
#pragma once

#include "Engine/Prelude.h"

// Forward declarations are enough here, since the header only refers to these types; the source
// file includes what it needs to use them.
class BaseSelected_EventSo;
class BaseUpgraded_EventSo;
class EventSo_BigCompleted;
class EventSo_ClosedWordGame;
class EventSo_WonWordGame;
class SkipProducingResource_EventSo;
class SoCommand_AnalyticsRecorder;
class TutorialStepCompleted_EventSo;

// Turns the game's events into analytics reports while it is enabled.
class GeneralManager_AnalyticsEventBinder : public Component {
public:
    // Content has to assign all of these: OnEnabled uses the channels without testing them for
    // empty, and each report goes through the recorder.
    Ref<SoCommand_AnalyticsRecorder> soCommand_AnalyticsRecorder;
    Ref<EventSo_BigCompleted> bigCompleted;
    Ref<EventSo_WonWordGame> wonWordGame;
    Ref<TutorialStepCompleted_EventSo> tutorialStepCompleted;
    Ref<EventSo_ClosedWordGame> closedWordGame;
    Ref<BaseSelected_EventSo> baseSelected_EventSo;
    Ref<BaseUpgraded_EventSo> baseUpgraded_EventSo;
    Ref<SkipProducingResource_EventSo> skipProducingResource_EventSo;

protected:
    void OnEnabled() override;

private:
    // Its body is in the source file, so only code there can instantiate it.
    template <class... Payload>
    void Bind(Event<Payload...>& event, Task<> (SoCommand_AnalyticsRecorder::*report)(Payload...));
    void tutorialLog(int stepIndex, int totalTutorial);
};
