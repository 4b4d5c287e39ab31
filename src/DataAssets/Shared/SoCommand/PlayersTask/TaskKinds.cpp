/*
 * Registers the task kinds and holds the rules for when their goals are met. CollectResourceTask
 * adds up gains as they come, while UpgradeBaseTask counts its targets anew from the bases it is
 * given; both show the result through ProgressModule.
 */
#include "DataAssets/Shared/SoCommand/PlayersTask/TaskKinds.h"

#include "DataAssets/BaseBuilding/Item/ItemInventory_So.h"
#include "Engine/Assets/Describe.h"
#include "GamePlay/BaseBuilding/Base/Base_DataContainer.h"
#include "GamePlay/BaseBuilding/Item/Item_DataContainer.h"

DESCRIBE(ApplyItemTask, BaseTask) {
    FIELDS(ItemName, Level);
}

DESCRIBE(CollectResourceTask, BaseTask) {
    type.Field<&Self::resourceTypeAndAmount, &ResourceTypeAndAmount::enumSo_ResourceType>("enumSo_ResourceType");
    type.Field<&Self::resourceTypeAndAmount, &ResourceTypeAndAmount::Amount>("Amount");
}

DESCRIBE(EventTask, BaseTask) {
    FIELDS(ItemInventories);
}

DESCRIBE(FindWordsTask, BaseTask) {
    OPERATIONS(OnWordFound);
}

DESCRIBE(PlayWordLevelsTask, BaseTask) {}
DESCRIBE(SpendResourceTask, BaseTask) {}

DESCRIBE(UpgradeBaseTask, BaseTask) {
    FIELDS(BaseName, TargetLevel, Targets, RequiredCount);
}

bool ApplyItemTask::IsMetBy(const Ref<Item_DataContainer>& item) const {
    return item && item->ItemName == ItemName && item->BaseLevel >= Level;
}

void CollectResourceTask::Reset() {
    BaseTask::Reset();
    SetupProgressFromRequirement();
}

void CollectResourceTask::SetupProgressFromRequirement() {
    // Replacing the module also puts CompletedSteps back to 0. The goal is at least 1, because a
    // goal of 0 would count as reached at once.
    ProgressModule = {.HasProgress = true, .TotalSteps = std::max(resourceTypeAndAmount.Amount, 1)};
}

bool CollectResourceTask::RegisterProduced(int amount) {
    if (amount <= 0 || State != TaskState::InProgress)
        return false;
    // AddSteps stops at the goal: at 8 of 10, a gain of 5 gives 10 and the method returns true.
    ProgressModule.AddSteps(amount);
    return ProgressModule.IsCompleted();
}

std::vector<UpgradeTarget> UpgradeBaseTask::GetEffectiveTargets() const {
    if (Targets.empty() && !BaseName.empty())
        return {{BaseName, TargetLevel, nullptr}};
    return Targets;
}

int UpgradeBaseTask::GetRequiredCount() const {
    const int targets = static_cast<int>(GetEffectiveTargets().size());
    // A count above the number of targets is cut down to it: 5 with three targets gives 3.
    return RequiredCount > 0 ? std::min(RequiredCount, targets) : targets;
}

bool UpgradeBaseTask::IsTargetSatisfied(const UpgradeTarget& target, const Bases& bases) {
    return !target.BaseName.empty() && std::ranges::any_of(bases, [&](const Ref<Base_DataContainer>& base) {
        return base && base->BaseName == target.BaseName && base->BaseLevel >= target.TargetLevel;
    });
}

int UpgradeBaseTask::CountSatisfiedTargets(const Bases& bases) const {
    const auto isSatisfied = [&](const UpgradeTarget& target) { return IsTargetSatisfied(target, bases); };
    // Counts targets, not bases, so one base at level 3 satisfies both a level 2 and a level 3
    // target of its name.
    return static_cast<int>(std::ranges::count_if(GetEffectiveTargets(), isSatisfied));
}

bool UpgradeBaseTask::AreRequirementsMet(const Bases& bases) const {
    const int required = GetRequiredCount();
    // Without the first test, a task with no targets would pass as 0 >= 0.
    return required > 0 && CountSatisfiedTargets(bases) >= required;
}

void UpgradeBaseTask::SyncProgressFromBases(const Bases& bases) {
    const int required = GetRequiredCount();
    // The total must be set first, because SetSteps clamps to it: three satisfied targets with two
    // required show as 2 of 2. Steps are set, not added, so the count can also fall.
    ProgressModule = {.HasProgress = required > 0, .TotalSteps = required};
    ProgressModule.SetSteps(CountSatisfiedTargets(bases));
}
