/*
 * Keeps the daily task in the preference store under four keys: the date of the draw, the active
 * id, its start and its progress. The id and start are written and cleared together, while the
 * progress is a JSON record of its own. Values that cannot be read come back as nothing, 0 or a
 * default record, so a caller need not handle damaged text.
 */
#include "DataAssets/Shared/SoCommand/PlayersTask/PlayersTask_DailyPersistence.h"

#include <charconv>

#include "Engine/Services/Json.h"

namespace {

// Used for both writing and reading; changing it makes dates that are already saved unreadable.
constexpr const char* DateFormat = "%m/%d/%Y %H:%M:%S";

} // namespace

std::optional<DateTime> PlayersTask_DailyPersistence::TryGetSavedDate() {
    return DateTime::Parse(Prefs().GetString(DateKey), DateFormat);
}

void PlayersTask_DailyPersistence::SaveDate(DateTime date) {
    Prefs().SetString(DateKey, date.Format(DateFormat));
    Prefs().Flush();
}

bool PlayersTask_DailyPersistence::HasActiveIdKey() {
    return Prefs().HasKey(ActiveIdKey);
}

std::string PlayersTask_DailyPersistence::GetActiveId() {
    return Prefs().GetString(ActiveIdKey);
}

std::int64_t PlayersTask_DailyPersistence::GetStartTicks() {
    const std::string text = Prefs().GetString(StartTicksKey, "0");
    std::int64_t ticks = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), ticks);
    // The whole text must be the number: "12x" parses as 12 but stops short of the end, so it
    // gives 0. A number outside the range of DateTime gives 0 as well.
    const bool isNumber = error == std::errc() && end == text.data() + text.size();
    return isNumber && DateTime::FromTicks(ticks) ? ticks : 0;
}

void PlayersTask_DailyPersistence::SaveActiveDaily(std::string_view taskId, std::int64_t startTicks) {
    if (taskId.empty()) {
        ClearActiveDaily();
        return;
    }
    Prefs().SetString(ActiveIdKey, taskId);
    Prefs().SetString(StartTicksKey, std::to_string(startTicks));
    Prefs().Flush();
}

void PlayersTask_DailyPersistence::ClearActiveDaily() {
    // Emptied and not deleted, because HasActiveIdKey must go on saying that a draw was made.
    Prefs().SetString(ActiveIdKey, "");
    Prefs().SetString(StartTicksKey, "0");
    Prefs().DeleteKey(ProgressKey);
    Prefs().Flush();
}

DailyTaskProgressSaveData PlayersTask_DailyPersistence::GetProgress() {
    return ReadRecord<DailyTaskProgressSaveData>(ProgressKey).value_or(DailyTaskProgressSaveData{});
}

void PlayersTask_DailyPersistence::SaveProgress(const DailyTaskProgressSaveData& progress) {
    WriteRecord(ProgressKey, progress);
    Prefs().Flush();
}
