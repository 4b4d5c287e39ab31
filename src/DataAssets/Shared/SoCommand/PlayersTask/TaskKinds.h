#pragma once

#include "DataAssets/Shared/SoCommand/PlayersTask/BaseTask.h"

class Base_DataContainer;

// The seven kinds of task. SoCommand_PlayersTask holds the checks that complete them.

// Own a decoration.
class ApplyItemTask : public BaseTask {
public:
    std::string ItemName;
    // The lowest base level whose item counts.
    int Level = 0;

    bool IsCompleted() override { return State == TaskState::Completed; }
    bool IsMetBy(const Ref<Item_DataContainer>& item) const;
};

// Gain an amount of one resource, counted from the task's start.
class CollectResourceTask : public BaseTask {
public:
    ResourceTypeAndAmount resourceTypeAndAmount;

    bool IsCompleted() override { return State != TaskState::InProgress; }
    void Reset() override;
    void SetupProgressFromRequirement();
    // True when this gain reaches the goal.
    bool RegisterProduced(int amount);

protected:
    bool CountsSteps() const override { return true; }
};

// Own some collection items before the time runs out.
class EventTask : public BaseTask {
public:
    std::vector<Ref<ItemInventory_So>> ItemInventories;
    // How many of them the last check found.
    int NumberOFItems = 0;

    bool IsCompleted() override { return State == TaskState::Completed; }
    bool IsExpired() const { return TimeModule.IsExpired(); }
};

// Takes one step each time something happens in the word game.
class WordGameTask : public BaseTask {
public:
    bool IsCompleted() override { return CompleteWhen(ProgressModule.IsCompleted()); }

protected:
    bool CountsSteps() const override { return true; }
};

// A step for each word found.
class FindWordsTask : public WordGameTask {
public:
    // A tally of its own, apart from the steps.
    int currentCount = 0;

    void OnWordFound() { ++currentCount; }
};

// A step for each level won.
class PlayWordLevelsTask : public WordGameTask {};

// Pay the costs on the card.
class SpendResourceTask : public BaseTask {
public:
    bool IsCompleted() override { return CompleteWhen(SpendModule.IsSpent); }
};

struct UpgradeTarget {
    std::string BaseName;
    int TargetLevel = 0;
    // Where the card's go-to button leads.
    Ref<::EnumSo_Base> EnumSo_Base;
};
BOOST_DESCRIBE_STRUCT(UpgradeTarget, (), (BaseName, TargetLevel, EnumSo_Base))

// Bring bases to a level or above.
class UpgradeBaseTask : public BaseTask {
public:
    using Bases = std::vector<Ref<Base_DataContainer>>;

    // The single target of older tasks; it counts only while Targets is empty.
    std::string BaseName;
    int TargetLevel = 0;
    std::vector<UpgradeTarget> Targets;
    // How many targets must be reached; 0 means all.
    int RequiredCount = 0;

    bool IsCompleted() override { return State == TaskState::Completed; }

    std::vector<UpgradeTarget> GetEffectiveTargets() const;
    int GetRequiredCount() const;
    static bool IsTargetSatisfied(const UpgradeTarget& target, const Bases& bases);
    int CountSatisfiedTargets(const Bases& bases) const;
    // Never, for a task without targets.
    bool AreRequirementsMet(const Bases& bases) const;
    void SyncProgressFromBases(const Bases& bases);
};
