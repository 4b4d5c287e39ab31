/*
 * Does the arithmetic behind a task's timer, steps and payment. The timer works everything out
 * from StartTimeTicks and the current UTC time, so nothing has to tick. Every change of steps goes
 * through SetSteps, which keeps the range. Spend brings both cost forms into one list, pays it and
 * writes the outcome into the caller's state.
 */
#include "DataAssets/Shared/SoCommand/PlayersTask/TaskModules.h"

#include "DataAssets/Shared/Resources/Payment.h"
#include "DataAssets/Shared/Resources/PlayerResources_SO.h"

void TaskTimeModule::StartTimer() {
    if (HasTimeLimit && StartTimeTicks == 0)
        StartTimeTicks = Time::UtcNow().ticks;
}

void TaskTimeModule::ResetTimer() {
    if (HasTimeLimit)
        StartTimeTicks = 0;
}

DateTime TaskTimeModule::EndTime() const {
    // Means something only for a started timer, so RemainingTime and IsExpired test IsRunning
    // first.
    return DateTime{StartTimeTicks} + std::chrono::hours(DurationInHours);
}

Ticks TaskTimeModule::RemainingTime() const {
    return IsRunning() ? EndTime() - Time::UtcNow() : Ticks::zero();
}

bool TaskTimeModule::IsExpired() const {
    return IsRunning() && Time::UtcNow() >= EndTime();
}

std::string TaskTimeModule::GetRemainingTimeFormatted() const {
    if (!IsRunning())
        return {};
    // A timer that has run out shows 00s instead of a negative time. For 93784 seconds the parts
    // are 1, 2, 3 and 4: total / 3600 is 26, and 26 % 24 leaves 2 hours.
    const auto total = std::chrono::floor<std::chrono::seconds>(std::max(RemainingTime(), Ticks::zero())).count();
    const auto days = total / 86400;
    const auto hours = total / 3600 % 24;
    const auto minutes = total / 60 % 60;
    const auto seconds = total % 60;
    if (days > 0)
        return fmt::format("{}d {:02}h {:02}m {:02}s", days, hours, minutes, seconds);
    // Only leading zero parts are dropped, so 3600 seconds gives "01h 00m 00s".
    if (hours > 0)
        return fmt::format("{:02}h {:02}m {:02}s", hours, minutes, seconds);
    if (minutes > 0)
        return fmt::format("{:02}m {:02}s", minutes, seconds);
    return fmt::format("{:02}s", seconds);
}

void TaskProgressModule::AddSteps(int count) {
    if (count > 0)
        SetSteps(std::int64_t{CompletedSteps} + count);
}

void TaskProgressModule::SetSteps(std::int64_t count) {
    if (HasProgress)
        CompletedSteps = static_cast<int>(std::clamp<std::int64_t>(count, 0, std::max(TotalSteps, 0)));
}

void Codec<std::vector<SpendCost>>::Read(const Node& node, std::vector<SpendCost>& costs, const Reader& reader) {
    // Replaces whatever the list held. The source struct names its amount first and SpendCost its
    // type first, hence the swap.
    costs.clear();
    for (const auto& [amount, kind] : ReadAs<std::vector<ResourceTypeAndAmount>>(node, reader))
        costs.push_back({kind, amount});
}

std::vector<SpendCost> TaskSpendModule::GetEffectiveCosts() const {
    if (Costs.empty() && enumSo_ResourceType && SpendAmount > 0)
        return {{enumSo_ResourceType, SpendAmount}};
    return Costs;
}

// A card asks this every frame, so it does without the copy that GetEffectiveCosts makes.
bool TaskSpendModule::CanSpend(const PlayerResources_SO& store) const {
    const auto isAffordable = [&](const SpendCost& cost) {
        return cost.enumSo_ResourceType && store.NewGetAmount(cost.enumSo_ResourceType) >= cost.SpendAmount;
    };
    // The amount is tested here because a cost of 0 would otherwise be affordable to anyone.
    if (Costs.empty())
        return SpendAmount > 0 && isAffordable({enumSo_ResourceType, SpendAmount});
    return std::ranges::all_of(Costs, isAffordable);
}

void TaskSpendModule::Spend(PlayerResources_SO& store, TaskState& state) {
    const std::vector<SpendCost> costs = GetEffectiveCosts();
    std::vector<ResourceTypeAndAmount> cost;
    cost.reserve(costs.size());
    for (const auto& [kind, amount] : costs)
        cost.push_back({amount, kind});
    // CanSpend is false for an empty cost list, so TryPay is not asked to pay nothing and the task
    // cannot complete for free.
    if (!CanSpend(store) || !TryPay(store, cost)) {
        state = TaskState::InProgress;
        return;
    }
    state = TaskState::Completed;
    // SpendResourceTask::IsCompleted reads this flag, not the state.
    IsSpent = true;
    Log::Info("taskState = TaskState.Completed;");
}
