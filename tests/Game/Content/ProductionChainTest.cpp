/*
 * Checks that production holds together over all bases and levels. The fixture gathers the levels
 * in order and the kinds kept in the storeroom; two helpers list a level's recipes and its places
 * for units. With these the tests compare neighbouring levels, work out which goods can be made
 * from nothing but the purse, find goods without a use, and hold recipes against what their base
 * shows.
 */
#include <set>

#include <gtest/gtest.h>

#include "BaseLevels.h"
#include "DataAssets/Shared/Resources/PlayerResources_SO.h"
#include "DataAssets/Shared/SoCommand/PlayersTask/BaseTask.h"
#include "Engine/Assets/AssetLibrary.h"
#include "GamePlay/BaseBuilding/Base/Base_DataContainer.h"
#include "GamePlay/BaseBuilding/Base/ResourceMaker/Base_ResourceMaker_Farm.h"
#include "GamePlay/BaseBuilding/Base/ResourceMaker/Base_ResourceMaker_Garage.h"
#include "GamePlay/BaseBuilding/Base/ResourceMaker/Base_ResourceMaker_Simple.h"
#include "GamePlay/BaseBuilding/Base/ResourceMaker/FarmSprites_So.h"
#include "GamePlay/BaseBuilding/Base/ResourceMaker/SingleFarm_ResourceMaker.h"
#include "GamePlay/BaseBuilding/Base/ResourceMaker/SinglePen_ResourceMaker.h"
#include "playtest/Playtest.h"

namespace {

using Level = Ref<Base_DataContainer>;
using Recipes = std::vector<Ref<ResourcesToProduce>>;

// A template's plots and pens have not registered with their maker, so they are looked up.
Recipes RecipesOf(const Level& level) {
    // May be null, in which case only the recipes of pens count.
    const Ref<ResourceMaker> maker = level->GetComponent<ResourceMaker>();
    Recipes recipes = maker ? maker->Products() : Recipes{};
    for (const auto& pen : level->Owner().GetComponentsInChildren<SinglePen_ResourceMaker>())
        recipes.push_back(pen->PenConfig.ResourceToProduce);
    return recipes;
}

// Each place for a unit, named by what a saved record knows of it.
std::set<std::string> PlacesOf(const Level& level) {
    std::set<std::string> places;
    const auto add = [&](const std::string& owner, std::size_t slots) {
        for (std::size_t slot = 0; slot < slots; ++slot)
            places.insert(fmt::format("slot {} of {}", slot, owner));
    };
    if (const auto workshop = level->GetComponent<Base_ResourceMaker_Simple>())
        add("the workshop", workshop->slotConfigs.size());
    // One counter runs on through plots, pens and cars: after two plots the first pen is number 2.
    // A place therefore keeps its name in the next level only if nothing is put in or taken out
    // before it, so additions belong at the end.
    int index = 0;
    for (const auto& plot : level->Owner().GetComponentsInChildren<SingleFarm_ResourceMaker>())
        add(fmt::format("{} as plot {}", plot->Owner().name, index++), 1);
    for (const auto& pen : level->Owner().GetComponentsInChildren<SinglePen_ResourceMaker>()) {
        const std::string name = fmt::format("pen {} for {}", index++, pen->PenConfig.ResourceToProduce->name);
        // A pen without slot settings still counts as one place. The slots that can be bought are
        // named apart, so losing either sort is noticed.
        add(name, std::max<std::size_t>(pen->PenConfig.SlotConfig.size(), 1));
        add(name + ", once bought", pen->PenConfig.MaxSlotNumber);
    }
    // A car counts as at least two slots, even if it sets up fewer.
    if (const auto garage = level->GetComponent<Base_ResourceMaker_Garage>())
        for (const Car& car : garage->cars)
            add(fmt::format("car {}", index++), std::max<std::size_t>(car.slotConfigs.size(), 2));
    return places;
}

class ProductionChain : public testing::Test {
protected:
    void SetUp() override {
        game.firstScene = "Empty";
        game.Game();
        levels = AllLevels();
        for (const auto& kind : Shared<PlayerResources_SO>()->GetAllEnumSo())
            if (Shared<PlayerResources_SO>()->IsKeptInStoreroom(kind))
                goods.insert(kind->name);
        // Guards the tests below, which would pass with nothing checked if the set of goods were
        // empty.
        ASSERT_GE(goods.size(), 18u);
    }

    Playtest game;
    std::vector<Level> levels;
    std::set<std::string> goods;
};

TEST_F(ProductionChain, ARecipeThatNamesAKindTwiceDoesNotLoad) {
    const auto load = [](const std::string& ingredients) {
        Assets().Define(Node::Parse("RequirementResourcesToProduce: " + ingredients, "test"),
                        typeid(ResourcesToProduce));
    };
    EXPECT_NO_THROW(load("{Wheat: 1, Egg: 2}"));
    EXPECT_THROW(load("{Wheat: 1, Egg: 2, Wheat: 3}"), ContentError);
}

// What a level dropped would be lost with whatever the player had in it.
TEST_F(ProductionChain, NoLevelDropsAProductPlotPenCarOrSlot) {
    for (const Level& level : levels) {
        const Level next = level->NextBasePrefab;
        if (!next)
            continue;
        // The recipe must appear exactly once in the next level, so a duplicate fails as well as a
        // loss.
        for (const auto& recipe : RecipesOf(level))
            EXPECT_EQ(std::ranges::count(RecipesOf(next), recipe), 1)
                << next->Owner().name << " drops " << recipe->name;
        // The next level may have more places, but every name from this one must be among them.
        for (const std::string& place : PlacesOf(level))
            EXPECT_TRUE(PlacesOf(next).contains(place)) << next->Owner().name << " drops " << place;
    }
}

// From the purse alone, upgrading each base as soon as the goods for that can be made.
TEST_F(ProductionChain, EveryGoodCanBeMade) {
    // Starts with every good missing and crosses off what can be made. Kinds not kept in the
    // storeroom are never in this set, so they count as at hand from the start.
    std::set<std::string> missing = goods;
    const auto atHand = [&](const auto& lines) {
        return std::ranges::none_of(lines,
                                    [&](const auto& line) { return missing.contains(line.enumSo_ResourceType->name); });
    };
    // Repeats until a pass crosses nothing off, as a good made in a late base may unlock an
    // earlier one. With 18 missing, then 10, then 0, a third pass finds no change and the loop
    // ends. Starting at 0 lets the first pass run.
    for (std::size_t before = 0; std::exchange(before, missing.size()) != missing.size();) {
        bool reached = true;
        // Relies on the levels being in order: whether one is reached follows from the level
        // before it. A recipe counts only if its level is reached, has a place to make it in, and
        // needs nothing that is still missing.
        for (const Level& level : levels) {
            for (const auto& recipe : RecipesOf(level))
                if (reached && !PlacesOf(level).empty() && atHand(recipe->RequirementResourcesToProduce))
                    missing.erase(recipe->EnumSo_ResourceType->name);
            // After a final level comes the first of another base.
            reached = !level->NextBasePrefab || (reached && atHand(level->UpgrateCost));
        }
    }
    EXPECT_EQ(missing, std::set<std::string>{});
}

TEST_F(ProductionChain, EveryGoodIsUsedByARecipeAnUpgradeOrATask) {
    // Unlike the test above, this asks only whether a use exists, not whether it can be reached.
    // Kinds that are not goods are ignored, since erasing an absent name does nothing.
    std::set<std::string> unused = goods;
    const auto use = [&](const auto& lines) {
        for (const auto& line : lines)
            unused.erase(line.enumSo_ResourceType->name);
    };
    for (const Level& level : levels) {
        use(level->UpgrateCost);
        for (const auto& recipe : RecipesOf(level))
            use(recipe->RequirementResourcesToProduce);
    }
    auto& files = Service<ContentFiles>();
    for (const std::string& name : files.ConcreteNames(ContentFiles::Kind::Asset))
        if (files.Definition(ContentFiles::Kind::Asset, name)["SpendModule"])
            use(Assets().Find<BaseTask>(name)->SpendModule.Costs);
    EXPECT_EQ(unused, std::set<std::string>{});
}

TEST_F(ProductionChain, WhatThePlayerIsShownOfARecipeIsTrue) {
    for (const Level& level : levels) {
        for (const auto& recipe : RecipesOf(level)) {
            SCOPED_TRACE(recipe->name);
            // A kind names a single producer, so the same product in two different bases would
            // fail here.
            EXPECT_EQ(recipe->EnumSo_ResourceType->producerBase, level->enumSo_Base);
            if (const auto farm = level->GetComponent<Base_ResourceMaker_Farm>())
                EXPECT_TRUE(farm->FarmSprites_So->Find(recipe->EnumSo_ResourceType));
            // The garage has one production time for all its goods, so each recipe must agree with
            // it, and its ingredients may be nothing but coins.
            if (const auto garage = level->GetComponent<Base_ResourceMaker_Garage>()) {
                EXPECT_EQ(recipe->ProduceTime, garage->TimeToProduce);
                for (const resourceAndPrice& ingredient : recipe->RequirementResourcesToProduce)
                    EXPECT_EQ(ingredient.enumSo_ResourceType->name, "Coin");
            }
        }
    }
}

} // namespace
