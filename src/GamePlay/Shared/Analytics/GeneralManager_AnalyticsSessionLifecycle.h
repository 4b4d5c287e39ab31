#pragma once

#include "Engine/Prelude.h"

class SoCommand_AnalyticsRecorder;

// Reports the session's end when the game is paused, and the number of base selections when it quits.
class GeneralManager_AnalyticsSessionLifecycle : public Component {
public:
    Ref<SoCommand_AnalyticsRecorder> soCommand_AnalyticsRecorder;

protected:
    void OnPaused(bool paused) override;
    void OnQuit() override;
};
