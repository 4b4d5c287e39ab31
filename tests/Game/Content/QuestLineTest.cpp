/*
 * Checks the quest content as data: the shape of the quest tree, the items it hands out, and
 * whether the whole line can be played to the end. The fixture starts the game in an empty scene
 * and gathers the daily tasks, followed by the tasks of each big bunch in the order that BigsFrom
 * gives. The first two tests read these lists directly. The last one plays the tasks against a
 * Village, a small model that holds the current level of each base and answers whether a task can
 * be done now. A done upgrade changes the village, so the order of play decides what later tasks
 * find.
 */
#include <set>

#include <gtest/gtest.h>

#include "BaseLevels.h"
#include "DataAssets/BaseBuilding/Item/AllItemInventory_So.h"
#include "DataAssets/BaseBuilding/Item/ItemInventory_So.h"
#include "DataAssets/Shared/SoCommand/PlayersTask/AllPlayersTasks.h"
#include "DataAssets/Shared/SoCommand/PlayersTask/TaskBunch.h"
#include "DataAssets/Shared/SoCommand/PlayersTask/TaskKinds.h"
#include "Engine/Assets/AssetLibrary.h"
#include "GamePlay/BaseBuilding/Base/Base_DataContainer.h"
#include "GamePlay/BaseBuilding/Base/Base_Home.h"
#include "GamePlay/BaseBuilding/Base/Base_Mosque_HomeNeeded.h"
#include "GamePlay/BaseBuilding/Base/Base_Storeroom_InventoryManagement.h"
#include "GamePlay/BaseBuilding/Base/ResourceMaker/SinglePen_ResourceMaker.h"
#include "GamePlay/BaseBuilding/Item/Item_DataContainer.h"
#include "GamePlay/Shared/PlayersTask/Manager_PlayersTask.h"
#include "playtest/Playtest.h"

namespace {

class QuestLine : public testing::Test {
protected:
    // The first big bunch is read from the QuestManager template, so no manager has to run in the
    // scene. Dailies go in first and quest tasks after them; the item test depends on this order,
    // because it adds up rewards as it walks along.
    QuestLine() {
        game.firstScene = "Empty";
        game.Game();
        root = Assets().FindTemplate("QuestManager")->GetComponent<Manager_PlayersTask>()->firstBig;
        tasks = Shared<AllPlayersTasks>()->AllDailyTasks;
        for (const auto& big : BigsFrom(root))
            std::ranges::copy(TasksOf(*big), std::back_inserter(tasks));
    }

    Playtest game;
    Ref<TaskBunch_Big_So> root;
    std::vector<Ref<BaseTask>> tasks;
};

TEST_F(QuestLine, IsATreeWithNothingEmptyAndNothingTwice) {
    // Starts with the root's name, so that a link leading back to the root fails its insert just
    // like a bunch that has two parents.
    std::set<std::string> names{root->name};
    for (const auto& big : BigsFrom(root)) {
        SCOPED_TRACE(big->name);
        EXPECT_FALSE(big->Bunches_Small.empty());
        for (const auto& next : big->Bunches_Big_Next)
            EXPECT_TRUE(names.insert(next->name).second) << next->name << " is reached twice";
        for (const auto& small : big->Bunches_Small) {
            EXPECT_FALSE(small->Tasks.empty()) << small->name;
            for (const auto& task : small->Tasks)
                EXPECT_EQ(task->TaskType, E_TaskType::Main) << task->name;
        }
        for (const auto& side : big->SideTasks)
            EXPECT_EQ(side->TaskType, E_TaskType::Side) << side->name << " would not be saved";
    }
    for (const auto& daily : Shared<AllPlayersTasks>()->AllDailyTasks)
        EXPECT_EQ(daily->TaskType, E_TaskType::Daily) << daily->name;
    // Task names go into the same set as the bunch names, so a task may share its name neither
    // with another task nor with a big bunch.
    for (const auto& task : tasks) {
        EXPECT_TRUE(task->TaskId == task->name && names.insert(task->name).second) << task->name;
        EXPECT_FALSE(task->Title.empty() || task->Reward.Reward_ResourceTyeAndAmounts.empty()) << task->name;
        // The go-to button ends on the last target, also when only the others are still open.
        if (const auto upgrade = task.As<UpgradeBaseTask>())
            EXPECT_EQ(upgrade->GetRequiredCount(), 1) << task->name;
    }
}

TEST_F(QuestLine, PutsEveryCollectionItemOnOffer) {
    // A copy, since the rewards are appended below and the shared asset must keep its own list.
    auto offered = Shared<AllItemInventory_So>()->AllAvailableItems;
    for (const auto& task : tasks) {
        // An event's items are counted before the task's own rewards join the offer, so a task
        // cannot ask for what it gives itself. A count of 0 means that the item comes too late or
        // not at all, and 2 means that it is offered twice.
        if (const auto event = task.As<EventTask>())
            for (const auto& item : event->ItemInventories)
                EXPECT_EQ(std::ranges::count(offered, item), 1) << task->name << " asks for " << item->name;
        std::ranges::copy(task->Reward.itemInventories_So, std::back_inserter(offered));
    }
    // Now that every reward is in, each item asset must have exactly one source: the starting list
    // or one reward. Assets of other types come back empty from Find and are skipped.
    for (const std::string& name : Service<ContentFiles>().ConcreteNames(ContentFiles::Kind::Asset))
        if (const auto item = Assets().Find<ItemInventory_So>(name))
            EXPECT_EQ(std::ranges::count(offered, item), 1) << name;
}

// The village of a player who builds only what the tasks ask for, with all the time and coins in the world.
class Village {
public:
    Village() {
        for (const Level& level : FirstLevels())
            Place(level);
    }

    // Builds what it asks for. False while something that it needs is out of reach.
    bool Play(const Ref<BaseTask>& task) {
        // Targets are tried in order up to the first that fails. Those already built stay built,
        // and on a later try Reach answers true for them at once, so a task with several targets
        // can be finished over several passes.
        if (const auto upgrade = task.As<UpgradeBaseTask>())
            return std::ranges::all_of(upgrade->Targets, [&](const UpgradeTarget& target) { return Reach(target); });
        if (const auto collect = task.As<CollectResourceTask>())
            return CanMake(collect->resourceTypeAndAmount.enumSo_ResourceType);
        if (const auto decorate = task.As<ApplyItemTask>())
            return CanBuy(*decorate);
        // Any other kind of task counts as spending. Its costs arrive as kind and amount and are
        // turned round for CanPay; a task without costs passes.
        std::vector<ResourceTypeAndAmount> cost;
        for (const auto& [kind, amount] : task->SpendModule.GetEffectiveCosts())
            cost.push_back({amount, kind});
        return CanPay(cost);
    }

    std::map<std::string, Ref<Base_DataContainer>> bases;

private:
    // Keyed by name, so placing the next level replaces the present one. That holds only while all
    // levels of a base share one BaseName.
    void Place(const Ref<Base_DataContainer>& base) { bases[base->BaseName] = base; }

    // Builds at most one level per target. A base at level 1 meets a target of 1 without building
    // and a target of 2 by building, but a target of 3 fails even if it could be paid, because
    // some earlier task has to ask for level 2.
    bool Reach(const UpgradeTarget& target) {
        const Ref<Base_DataContainer> base = bases.at(target.BaseName);
        if (base->BaseLevel >= target.TargetLevel)
            return true;
        // The mosque is limited by the number of homes in the village, every other base by the
        // present level of the mosque.
        const auto mosque = base->GetComponent<Base_Mosque_HomeNeeded>();
        const auto isHome = [](const auto& entry) {
            return entry.second->Owner().template Peek<Base_Home>() != nullptr;
        };
        const bool isAllowed = mosque ? std::ranges::count_if(bases, isHome) >= mosque->homeNeeded
                                      : bases.at("Mosque")->BaseLevel >= base->RequirementMosqueLevel;
        // The Weaver stays out of reach until the Bridge stands at its last level, the one with no
        // next prefab.
        const bool isCutOff = target.BaseName == "Weaver" && bases.at("Bridge")->NextBasePrefab;
        if (base->BaseLevel + 1 != target.TargetLevel || !isAllowed || isCutOff || !CanPay(base->UpgrateCost))
            return false;
        Place(base->NextBasePrefab);
        return true;
    }

    // Looks only at the slots of the levels that stand now, so an item that a higher level brings
    // is not for sale until that level is built.
    bool CanBuy(const ApplyItemTask& task) const {
        for (const auto& [name, base] : bases)
            for (const CosData& slot : base->AllcosDatas)
                for (const auto& item : slot.AllItemsPrefabs)
                    if (task.IsMetBy(item) && CanPay(item->Cost))
                        return true;
        return false;
    }

    // The whole cost must fit in the storeroom at once, but only kinds with a producer take up
    // room. With a MaxAmount of 50, a cost of 30 and 25 of two produced kinds leaves -5 and fails,
    // while 500 of a kind without a producer leaves the 50 untouched.
    bool CanPay(const std::vector<ResourceTypeAndAmount>& cost) const {
        int room = bases.at("Storeroom")->GetComponent<Base_Storeroom_InventoryManagement>()->MaxAmount;
        for (const auto& [amount, kind] : cost)
            room -= kind->producerBase ? amount : 0;
        return room >= 0 &&
               std::ranges::all_of(cost, [&](const auto& line) { return CanMake(line.enumSo_ResourceType); });
    }

    // Kinds without a producer, such as coins, are taken as given. The others need a recipe at the
    // present level of their producer, and each ingredient is checked the same way, so recipes
    // must not lead back to themselves or the recursion would not end.
    bool CanMake(const Ref<EnumSo_ResourceType>& kind) const {
        if (!kind->producerBase)
            return true;
        return std::ranges::any_of(RecipesOf(bases.at(kind->producerBase->name)->Owner()), [&](const auto& recipe) {
            return recipe->EnumSo_ResourceType == kind &&
                   std::ranges::all_of(recipe->RequirementResourcesToProduce,
                                       [&](const resourceAndPrice& part) { return CanMake(part.enumSo_ResourceType); });
        });
    }

    // The pens of a template have not told their maker about themselves.
    static std::vector<Ref<ResourcesToProduce>> RecipesOf(const GameObject& base) {
        // The recipes of the pens are therefore read from each PenConfig and added to the maker's
        // own products. A base with neither yields an empty list, and nothing can be made there.
        const auto maker = base.GetComponent<ResourceMaker>();
        auto recipes = maker ? maker->Products() : std::vector<Ref<ResourcesToProduce>>();
        for (const auto& pen : base.GetComponentsInChildren<SinglePen_ResourceMaker>())
            recipes.push_back(pen->PenConfig.ResourceToProduce);
        return recipes;
    }
};

TEST_F(QuestLine, CanBePlayedInItsOwnOrderToTheLastLevelOfEveryBase) {
    Village village;
    // Dailies are tried once, before any quest task, so none of them may depend on a base that the
    // quest line builds.
    for (const auto& daily : Shared<AllPlayersTasks>()->AllDailyTasks)
        EXPECT_TRUE(village.Play(daily)) << daily->name << " cannot be done on the first day";

    // Tasks of one bunch may be done in any order, so passes repeat until one removes nothing. If
    // the first task needs what the second builds, pass one removes the second, pass two the
    // first, and pass three ends the loop. The list is taken by value, which leaves the asset's
    // own list whole.
    const auto play = [&](const std::string& where, std::vector<Ref<BaseTask>> open) {
        while (std::erase_if(open, [&](const Ref<BaseTask>& task) { return village.Play(task); }) > 0) {
        }
        for (const auto& task : open)
            ADD_FAILURE() << task->name << " is out of reach in " << where;
    };
    for (const auto& big : BigsFrom(root)) {
        // Small bunches go one after the other, and the side tasks come last. A side task may thus
        // lean on the main tasks of its big bunch, but no main task may wait for a side task.
        for (const auto& small : big->Bunches_Small)
            play(small->name, small->Tasks);
        play(big->name, big->SideTasks);
    }
    for (const auto& [name, base] : village.bases)
        EXPECT_FALSE(base->NextBasePrefab) << name << " stops at level " << base->BaseLevel;
}

} // namespace
