/*
 * Moves motivation progress between two stored keys and a running timer, with isLoading telling
 * which of the two holds it. OnFrame retries TakeOver until the mosque is registered; TakeOver
 * then credits the time away and starts the timer. From then on Regenerate counts down and pays
 * one point per step. Pausing or disabling calls HandOver, which saves and gives the progress back
 * to the keys. Every change of amount or limit goes through ValidateTimerState, which decides
 * whether the timer should run.
 */
#include "GamePlay/BaseBuilding/Ui/ResourceBar/Ui_Resource_SaveLoadMotivationProgress.h"

#include <charconv>

#include "DataAssets/BaseBuilding/SoCommand/SoCommand_BaseRegistry.h"
#include "DataAssets/Shared/CustomEvent/Channels.h"
#include "DataAssets/Shared/EnumSo/EnumSo.h"
#include "DataAssets/Shared/Resources/PlayerResources_SO.h"
#include "Engine/Assets/Describe.h"
#include "Engine/Services/Preferences.h"
#include "GamePlay/BaseBuilding/Ui/ResourceBar/MotivationCredit.h"

DESCRIBE(Ui_Resource_SaveLoadMotivationProgress, Component) {
    FIELDS(playerResources, motivationType, fallbackStepTime, maxTrustedOfflineSeconds, mosque, soCommand_BaseRegistry,
           baseUpgraded_EventSo);
}

namespace {

constexpr std::string_view KEY_LAST_EXIT_TIME = "Motivation_LastExitTimeUtc";
constexpr std::string_view KEY_REMAINING_TIME = "Motivation_RemainingTime";

// Checks presence only; LoadProgress judges the values. One key without the other is useless, as
// the remaining time counts from the saved moment.
bool HasValidProgressKeys() {
    return Prefs().HasKey(KEY_LAST_EXIT_TIME) && Prefs().HasKey(KEY_REMAINING_TIME);
}

void ClearProgressKeys() {
    Prefs().DeleteKey(KEY_LAST_EXIT_TIME);
    Prefs().DeleteKey(KEY_REMAINING_TIME);
}

// Nothing for a moment that this game cannot have saved.
std::optional<DateTime> TryLoadSavedTime() {
    using namespace std::chrono;
    const std::string text = Prefs().GetString(KEY_LAST_EXIT_TIME);
    const char* const end = text.data() + text.size();
    std::int64_t ticks = 0;
    // Text with anything after the digits is refused whole, not read up to the first bad
    // character.
    if (std::from_chars(text.data(), end, ticks).ptr != end)
        return std::nullopt;

    const auto saved = DateTime::FromTicks(ticks);
    const DateTime earliest = DateTime::FromSystem(sys_days(2024y / January / 1));
    // A moment in the future means the clock was set back since, so it cannot measure an absence.
    return saved && *saved >= earliest && *saved <= Time::UtcNow() ? saved : std::nullopt;
}

} // namespace

float Ui_Resource_SaveLoadMotivationProgress::GetRemainingTime() const {
    // The clamp matters when an upgrade has just shortened the step: 250 seconds left of a 200
    // second step reads as 200.
    return timerRunning ? std::clamp(runtimeTimer, 0.0f, GetStep()) : 0;
}

int Ui_Resource_SaveLoadMotivationProgress::GetMax() const {
    return std::max(1, playerResources->MaxMotivation);
}

float Ui_Resource_SaveLoadMotivationProgress::GetStep() const {
    const int step = playerResources->IncreaseMotivationTime;
    // Never below one second, even if the fallback is zero. A stored step of 0 with the default
    // fallback gives 300.
    return std::max(1.0f, step > 0 ? static_cast<float>(step) : fallbackStepTime);
}

void Ui_Resource_SaveLoadMotivationProgress::StopTimer() {
    runtimeTimer = 0;
    timerRunning = false;
}

void Ui_Resource_SaveLoadMotivationProgress::StartFreshTimer() {
    runtimeTimer = GetStep();
    timerRunning = true;
}

void Ui_Resource_SaveLoadMotivationProgress::OnEnabled() {
    Listen(playerResources->ValueChanged, &Ui_Resource_SaveLoadMotivationProgress::OnResourceChanged);
    // A better mosque raises the limit and shortens the step without changing any amount.
    Listen(baseUpgraded_EventSo->OnBaseUpgraded, &Ui_Resource_SaveLoadMotivationProgress::OnResourceChanged);
}

void Ui_Resource_SaveLoadMotivationProgress::OnFrame() {
    if (isLoading)
        TakeOver();
    else if (timerRunning)
        Regenerate();
}

void Ui_Resource_SaveLoadMotivationProgress::OnPaused(bool paused) {
    if (paused)
        HandOver();
    else
        TakeOver();
}

// Here and in Regenerate the keys are stored along with the points, so that not even a crash has a time paid twice.
void Ui_Resource_SaveLoadMotivationProgress::TakeOver() {
    // Once the timer holds the progress, further calls do nothing, so the same absence is not
    // credited again.
    if (!isLoading || !soCommand_BaseRegistry->GetBase(mosque))
        return;
    const int roomBefore = Room();
    LoadProgress();
    // Cleared only after loading, so that a change notice raised by the credit cannot touch a
    // half-loaded timer or overwrite the keys.
    isLoading = false;
    ValidateTimerState();
    if (Room() != roomBefore)
        SaveProgress();
}

void Ui_Resource_SaveLoadMotivationProgress::HandOver() {
    // Saving must come first, since SaveProgress does nothing while isLoading is set. For the same
    // reason a disable that follows a pause keeps the moment of the pause.
    SaveProgress();
    isLoading = true;
}

void Ui_Resource_SaveLoadMotivationProgress::Regenerate() {
    ValidateTimerState();
    if (!timerRunning)
        return;
    runtimeTimer -= Time::Delta();
    if (runtimeTimer > 0)
        return;
    playerResources->IncreaseAmount(motivationType, 1);
    // The spent timer is no longer within a step, so saving starts a full one, or stops the timer
    // at the limit.
    SaveProgress();
}

void Ui_Resource_SaveLoadMotivationProgress::OnResourceChanged() {
    if (!isLoading)
        ValidateTimerState();
}

void Ui_Resource_SaveLoadMotivationProgress::ValidateTimerState() {
    // Room is negative when the amount lies above the limit, and that stops the timer too.
    if (Room() <= 0) {
        StopTimer();
        WriteProgressKeys();
    } else if (!timerRunning || !IsWithinStep(runtimeTimer)) {
        StartFreshTimer();
        WriteProgressKeys();
    }
}

// While the timer runs undisturbed the keys stay true, so every flush finds them in step with the amount.
void Ui_Resource_SaveLoadMotivationProgress::WriteProgressKeys() {
    if (isLoading)
        return;
    if (!timerRunning)
        return ClearProgressKeys();
    Prefs().SetString(KEY_LAST_EXIT_TIME, std::to_string(Time::UtcNow().ticks));
    Prefs().SetFloat(KEY_REMAINING_TIME, runtimeTimer);
}

int Ui_Resource_SaveLoadMotivationProgress::Room() const {
    // Subtracted in 64 bits, so that a very large amount cannot overflow.
    return SaturateToInt(std::int64_t{GetMax()} - playerResources->NewGetAmount(motivationType));
}

void Ui_Resource_SaveLoadMotivationProgress::SaveProgress() {
    if (isLoading)
        return;
    ValidateTimerState();
    WriteProgressKeys();
    Prefs().Flush();
}

void Ui_Resource_SaveLoadMotivationProgress::LoadProgress() {
    // Set up first, so that each early return below leaves a full step running.
    StartFreshTimer();
    if (Room() <= 0 || !HasValidProgressKeys())
        return;
    const auto savedAt = TryLoadSavedTime();
    const float remaining = Prefs().GetFloat(KEY_REMAINING_TIME);
    if (!savedAt || !IsWithinStep(remaining))
        return ClearProgressKeys();
    const double secondsAway = ToSeconds(Time::UtcNow() - *savedAt);
    // With the default limit, 90000 seconds away earn nothing, and the wait begins anew.
    if (secondsAway > maxTrustedOfflineSeconds)
        return ClearProgressKeys();

    const MotivationCredit credit = CreditForTimeAway(remaining, secondsAway, GetStep(), Room());
    runtimeTimer = credit.secondsToNext;
    if (credit.points > 0)
        playerResources->IncreaseAmount(motivationType, credit.points);
}
