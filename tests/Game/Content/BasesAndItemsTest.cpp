/*
 * Checks the content of bases and their items for consistency. For each test the fixture starts
 * the game in an empty scene and gathers the levels by following each base from its first level to
 * its last. The tests then compare a level with the next one, its items with their slots, its
 * upgrade price with the storeroom's capacity, and its description with the figures in its
 * components.
 */
#include <regex>

#include <gtest/gtest.h>

#include "BaseLevels.h"
#include "DataAssets/BaseBuilding/Item/ItemInventory_So.h"
#include "DataAssets/Shared/EnumSo/EnumSo.h"
#include "DataAssets/Shared/Resources/PlayerResources_SO.h"
#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Ui/Text.h"
#include "GamePlay/BaseBuilding/Base/Base_DataContainer.h"
#include "GamePlay/BaseBuilding/Base/Base_Mosque_MotivationController.h"
#include "GamePlay/BaseBuilding/Base/Base_Storeroom_InventoryManagement.h"
#include "GamePlay/BaseBuilding/Base/Base_Upgrade.h"
#include "GamePlay/BaseBuilding/Base/ResourceMaker/Base_ResourceMaker_Garage.h"
#include "GamePlay/BaseBuilding/Base/ResourceMaker/Base_ResourceMaker_Simple.h"
#include "GamePlay/BaseBuilding/Base/ResourceMaker/SingleFarm_ResourceMaker.h"
#include "GamePlay/BaseBuilding/Item/Item_DataContainer.h"
#include "playtest/Playtest.h"

namespace {

class BasesAndItems : public testing::Test {
protected:
    void SetUp() override {
        game.firstScene = "Empty";
        game.Game();
        levels = AllLevels();
        // A failure here skips the test itself; with no levels the loops below would pass without
        // checking anything.
        ASSERT_FALSE(levels.empty());
    }

    // Of the highest storeroom that can stand before the upgrade of this level is the only way on.
    int CapacityFor(const Level& upgraded) const {
        // An upgrade of the mosque starts from its present level; other bases state the mosque
        // level that their upgrade needs.
        const int mosque = upgraded->BaseName == "Mosque" ? upgraded->BaseLevel : upgraded->RequirementMosqueLevel;
        // The levels are in order within a base, so the first match is the first storeroom. There
        // must be one, as the result is used at once.
        Level storeroom = *std::ranges::find(levels, "Storeroom", [](const Level& level) { return level->BaseName; });
        // A level's requirement is for leaving it, not for having it. With a mosque of level 2 and
        // storerooms that require 1, 2 and 3, the walk leaves the first two and stops at the
        // third. The storeroom's own upgrade has to be paid from the level being upgraded, so the
        // walk goes no further than that.
        while (storeroom != upgraded && storeroom->NextBasePrefab && storeroom->RequirementMosqueLevel <= mosque)
            storeroom = storeroom->NextBasePrefab;
        return storeroom->GetComponent<Base_Storeroom_InventoryManagement>()->MaxAmount;
    }

    // Declared before the levels, so it is destroyed after the references to its content.
    Playtest game;
    // Every level that a player can reach, each base's from the first up.
    std::vector<Level> levels;
};

// So loading all content, as Content.EveryEntryLoads does, checks every cost.
TEST_F(BasesAndItems, ACostThatNamesAKindTwiceDoesNotLoad) {
    const auto load = [](const std::string& cost) {
        Assets().Define(Node::Parse("Cost: " + cost, "test"), typeid(ItemInventory_So));
    };
    EXPECT_NO_THROW(load("{Coin: 1, Gem: 2}"));
    // The repeated kind is not next to its first mention, so comparing neighbours alone would not
    // find it.
    EXPECT_THROW(load("{Coin: 1, Gem: 2, Coin: 3}"), ContentError);
}

TEST_F(BasesAndItems, EachLevelContinuesItsBaseAndKeepsItsSlots) {
    for (const Level& level : levels) {
        SCOPED_TRACE(level->Owner().name);
        EXPECT_EQ(level->AssetReference.key, level->Owner().name);
        // Null at a base's last level, which has nothing to be compared with.
        const Level next = level->NextBasePrefab;
        if (!next)
            continue;
        EXPECT_EQ(next->BaseName, level->BaseName);
        EXPECT_EQ(next->BaseLevel, level->BaseLevel + 1);
        EXPECT_FALSE(level->UpgrateCost.empty());
        for (const CosData& slot : level->AllcosDatas)
            EXPECT_TRUE(next->FindSlot(slot.CosName)) << "the next level drops " << slot.CosName;
    }
}

TEST_F(BasesAndItems, EveryItemFitsItsSlotAndHasANextItemThatTheNextLevelOffers) {
    for (const Level& level : levels) {
        // Slots are missing at level 0 and only there.
        EXPECT_EQ(level->AllcosDatas.empty(), level->BaseLevel == 0) << level->Owner().name;
        for (const CosData& slot : level->AllcosDatas) {
            // Null at the last level, where the check of the next item is left out. Elsewhere that
            // item must be offered exactly once, neither missing nor listed twice.
            const Ref<CosData> nextSlot =
                level->NextBasePrefab ? level->NextBasePrefab->FindSlot(slot.CosName) : nullptr;
            for (const Ref<Item_DataContainer>& item : slot.AllItemsPrefabs) {
                SCOPED_TRACE(item->Owner().name + " on " + level->Owner().name);
                EXPECT_EQ(item->CosName, slot.CosName);
                EXPECT_EQ(item->BaseName, level->BaseName);
                EXPECT_EQ(item->ItemReference.key, item->Owner().name);
                EXPECT_TRUE(!nextSlot || std::ranges::count(nextSlot->AllItemsPrefabs, item->NextItem) == 1);
            }
        }
    }
}

TEST_F(BasesAndItems, TheStoreroomCanHoldEveryUpgradesPriceByThen) {
    for (const Level& level : levels) {
        // Capacity is shared by all kinds, so the amounts are added up: 30 of one and 20 of
        // another need room for 50. Kinds kept elsewhere take up none.
        int units = 0;
        for (const ResourceTypeAndAmount& line : level->UpgrateCost)
            if (Shared<PlayerResources_SO>()->IsKeptInStoreroom(line.enumSo_ResourceType))
                units += line.Amount;
        EXPECT_LE(units, CapacityFor(level)) << level->Owner().name;
    }
}

// The one number by which a level of this base is better than the last; 0 where there is none.
int FigureOf(const Level& level) {
    // The first component found decides; a level with none of these four is measured by its farm
    // plots.
    if (const auto mosque = level->GetComponent<Base_Mosque_MotivationController>())
        return mosque->MaxAmount;
    if (const auto storeroom = level->GetComponent<Base_Storeroom_InventoryManagement>())
        return storeroom->MaxAmount;
    if (const auto garage = level->GetComponent<Base_ResourceMaker_Garage>())
        return static_cast<int>(garage->cars.size());
    if (const auto workshop = level->GetComponent<Base_ResourceMaker_Simple>())
        return static_cast<int>(workshop->slotConfigs.size());
    return static_cast<int>(level->Owner().GetComponentsInChildren<SingleFarm_ResourceMaker>().size());
}

TEST_F(BasesAndItems, ADescriptionQuotesTheFiguresThatTheLevelsHave) {
    const std::regex number("[0-9]+");
    for (const Level& level : levels) {
        SCOPED_TRACE(level->Owner().name);
        const auto description = level->GetComponent<Base_Upgrade>()->upgradePanelDescription_Prefab;
        const std::string& text = description->Child("Benefit")->GetComponent<Text>()->text;
        std::vector<int> quoted;
        for (std::sregex_iterator match(text.begin(), text.end(), number), end; match != end; ++match)
            quoted.push_back(std::stoi(match->str()));

        const int now = FigureOf(level);
        // The last level has nothing better to promise, so its own figure stands for the next.
        const int next = level->NextBasePrefab ? FigureOf(level->NextBasePrefab) : now;
        // With a figure of 50 now and 80 next, a text may quote 80 alone, or 50 and then 80. The
        // reverse order or a third number fails. A text without numbers passes only at level 0 or
        // where the figure stays the same.
        if (quoted.empty())
            EXPECT_TRUE(level->BaseLevel == 0 || next == now) << "does not say " << next;
        else
            EXPECT_EQ(quoted, (quoted.size() == 1 ? std::vector{next} : std::vector{now, next}));
    }
}

} // namespace
