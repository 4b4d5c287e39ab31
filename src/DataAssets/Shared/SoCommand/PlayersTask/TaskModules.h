#pragma once

#include "DataAssets/Shared/Resources/ResourceTypeAndAmount.h"
#include "Engine/Prelude.h"

class PlayerResources_SO;
class Sprite;

// The optional parts of a task. Every task carries all of them, and each is switched on by its own flag.

enum class TaskState { InProgress, Completed, RewardClaimed };

struct TaskTimeModule {
    bool HasTimeLimit = false;
    int DurationInHours = 0;
    // UTC; 0 until the timer is started.
    std::int64_t StartTimeTicks = 0;

    // Never restarts a running timer.
    void StartTimer();
    void ResetTimer();

    DateTime EndTime() const;
    // Zero unless the timer is running; negative once it has run out.
    Ticks RemainingTime() const;
    bool IsExpired() const;
    // "1d 02h 03m 04s" without its leading zero parts; empty unless the timer is running.
    std::string GetRemainingTimeFormatted() const;

private:
    bool IsRunning() const { return HasTimeLimit && StartTimeTicks != 0; }
};
BOOST_DESCRIBE_STRUCT(TaskTimeModule, (), (HasTimeLimit, DurationInHours))

struct TaskProgressModule {
    bool HasProgress = false;
    int TotalSteps = 0;
    // Always within 0 to TotalSteps.
    int CompletedSteps = 0;

    // These do nothing while progress is off.
    void AddStep() { AddSteps(1); }
    void AddSteps(int count);
    void SetSteps(std::int64_t count);
    void ResetProgress() { SetSteps(0); }

    bool IsCompleted() const { return HasProgress && CompletedSteps >= TotalSteps; }
};
BOOST_DESCRIBE_STRUCT(TaskProgressModule, (), (HasProgress, TotalSteps))

struct TaskImageModule {
    Ref<Sprite> Image;
};
BOOST_DESCRIBE_STRUCT(TaskImageModule, (), (Image))

struct SpendCost {
    Ref<EnumSo_ResourceType> enumSo_ResourceType;
    int SpendAmount = 0;
};

// Content writes a list of them like any other cost: {Wheat: 4, Coin: 10}.
template <>
struct Codec<std::vector<SpendCost>> : PlainCodec<std::vector<SpendCost>> {
    static void Read(const Node& node, std::vector<SpendCost>& costs, const Reader& reader);
};

struct TaskSpendModule {
    bool HasSpend = false;
    // The single cost of older tasks; it counts only while Costs is empty.
    Ref<EnumSo_ResourceType> enumSo_ResourceType;
    int SpendAmount = 0;
    std::vector<SpendCost> Costs;
    bool IsSpent = false;

    std::vector<SpendCost> GetEffectiveCosts() const;
    // False when there is nothing to pay.
    bool CanSpend(const PlayerResources_SO& store) const;
    // Pays everything and completes the task, or pays nothing and leaves it in progress.
    void Spend(PlayerResources_SO& store, TaskState& state);
};
BOOST_DESCRIBE_STRUCT(TaskSpendModule, (), (HasSpend, enumSo_ResourceType, SpendAmount, Costs))
