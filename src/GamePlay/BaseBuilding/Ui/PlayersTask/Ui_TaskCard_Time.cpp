/*
 * Starts the task's timer when the card receives the task, then refreshes the countdown every
 * frame and asks the task manager to remove the task once its time is up.
 */
#include "GamePlay/BaseBuilding/Ui/PlayersTask/Ui_TaskCard_Time.h"

#include "DataAssets/Shared/SoCommand/PlayersTask/SoCommand_PlayersTask.h"
#include "Engine/Assets/Describe.h"
#include "Engine/Ui/Text.h"

DESCRIBE(Ui_TaskCard_Time, Component) {
    FIELDS(soCommand_PlayersTask, Text_TimeRemining, timeRoot, unitNames);
}

void Ui_TaskCard_Time::Show() {
    baseTask->TimeModule.StartTimer();
    ShowCountdown();
}

void Ui_TaskCard_Time::OnFrame() {
    ShowCountdown();
    // The flag keeps this to one request, even if more frames follow before the card is gone.
    if (baseTask->TimeModule.IsExpired() && !std::exchange(hasHandledExpire, true))
        soCommand_PlayersTask->DestroyTaskHandler(&Owner(), baseTask, baseTask->TaskType);
}

void Ui_TaskCard_Time::ShowCountdown() {
    const TaskTimeModule& timer = baseTask->TimeModule;
    const bool isCounting = timer.HasTimeLimit && !timer.IsExpired() && baseTask->State == TaskState::InProgress;
    timeRoot->SetActive(isCounting);
    if (!isCounting)
        return;
    // Rounded down to whole seconds, so 59.9 counts as 59 and the text is set again only when that
    // number changes.
    const auto remaining = std::chrono::floor<std::chrono::seconds>(timer.RemainingTime());
    if (std::exchange(shownTime, remaining) != remaining)
        Text_TimeRemining->SetText(WithUnitNames(timer.GetRemainingTimeFormatted()));
}

std::string Ui_TaskCard_Time::WithUnitNames(std::string_view countdown) const {
    std::string text;
    for (const char character : countdown) {
        const std::string letter(1, character);
        const auto unit = unitNames.find(letter);
        // With "min" entered for m, "5m" becomes "5 min"; digits without an entry pass through.
        text += unit != unitNames.end() ? " " + unit->second : letter;
    }
    return text;
}
