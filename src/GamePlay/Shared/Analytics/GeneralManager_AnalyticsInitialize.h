#pragma once

#include "Engine/Prelude.h"

class SoCommand_AnalyticsRecorder;

// The start-up sequence's analytics step.
class GeneralManager_AnalyticsInitialize : public Component {
public:
    Ref<SoCommand_AnalyticsRecorder> soCommand_AnalyticsRecorder;

    // Starts the providers, grants consent without asking and reports the game's opening. No provider can make it fail.
    Task<> InitializeAnalytics();
};
