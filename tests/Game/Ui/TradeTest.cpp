/*
 * Checks the arithmetic of selling and of the storeroom bar by direct calls, and the inventory
 * page and the shop by playing short scripts. The scripted tests open a page first and then change
 * the live data behind it, so that what they check is how the running page reacts. Listed reads
 * the inventory page back as names, in the order in which the scene returns the boxes.
 */
#include <gtest/gtest.h>

#include <limits>

#include "DataAssets/Shared/Resources/PlayerResources_SO.h"
#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Ui/Text.h"
#include "GamePlay/BaseBuilding/Base/BaseVerification.h"
#include "GamePlay/BaseBuilding/Ui/Inventory/Ui_InventoryBox.h"
#include "GamePlay/BaseBuilding/Ui/Inventory/Ui_Inventory_Progress.h"
#include "GamePlay/BaseBuilding/Ui/Inventory/Ui_Inventory_SellResource.h"
#include "GamePlay/BaseBuilding/Ui/Shop/Ui_Shop_CardInEngine.h"
#include "playtest/Playtest.h"

namespace {

TEST(Selling, TheNumberStartsJustOverHalfAndTheTotalStopsAtTheLimit) {
    // The expected numbers are half the amount rounded down, plus one, with the sign dropped: 10
    // gives 5 + 1 = 6, 3 gives 1 + 1 = 2 and -5 gives 2 + 1 = 3.
    for (const auto [owned, number] : {std::pair{0, 1}, {1, 1}, {2, 2}, {3, 2}, {10, 6}, {-5, 3}})
        EXPECT_EQ(DefaultSellNumber(owned), number) << owned;
    // The true product, 340,000,000,000, does not fit in an int, so the total has to saturate
    // instead of wrapping round.
    EXPECT_EQ(SaleTotal(340, 1'000'000'000), std::numeric_limits<int>::max());
}

TEST(Selling, NeedsItsBase) {
    Playtest game;
    game.Run("include settled.inc\nset Wheat 2\ninclude start.inc\ntap InventoryButton\nwait 0.5");
    // The requirement changes after the page has opened, so it is the tap on the box that has to
    // take it into account.
    Scene::Find<Ui_Inventory_SellResource>()->baseVerification->BaseLevel = 2;
    game.Run("tap InventoryBox\nwait 0.3\nexpect hidden SellPanel");
}

// The goods on the inventory page, by the names that they show.
std::vector<std::string> Listed() {
    std::vector<std::string> names;
    for (const Ref<Ui_InventoryBox>& box : Scene::FindAll<Ui_InventoryBox>())
        if (!box->Owner().IsDoomed())
            names.push_back(box->text_name->text);
    return names;
}

TEST(Inventory, IsRefilledOnceTheFrameHasMadeAllItsChanges) {
    Playtest game;
    game.Run("include settled.inc\nset Wheat 2\nset Egg 3\ninclude start.inc\ntap InventoryButton\nwait 0.5");
    PlayerResources_SO& store = *Shared<PlayerResources_SO>();
    const auto kind = [](std::string_view name) { return Assets().Find<EnumSo_ResourceType>(name); };
    const auto shown = [&](std::string_view name) { return store.GetDisplayName(kind(name)); };
    ASSERT_EQ(Listed(), (std::vector{shown("Wheat"), shown("Egg")}));

    // Holding the old boxes lets the test ask, after the changes, whether one of them has been
    // doomed already.
    const std::vector<Ref<Ui_InventoryBox>> before = Scene::FindAll<Ui_InventoryBox>();
    for (const auto& [name, amount] : {std::pair{"Wheat", 0}, {"Milk", 4}, {"Egg", 1}})
        store.SetAmount(kind(name), amount);
    EXPECT_TRUE(std::ranges::none_of(before, [](const auto& box) { return box->Owner().IsDoomed(); }));
    game.Frames(1);
    // Wheat fell to 0 and lost its box, Milk rose from nothing and gained one, and Egg stayed with
    // a smaller amount.
    EXPECT_EQ(Listed(), (std::vector{shown("Egg"), shown("Milk")}));
}

TEST(StoreroomBar, StaysWithinItsEnds) {
    EXPECT_EQ(StoreroomFill(15, 30), 0.5f);
    EXPECT_EQ(StoreroomFill(45, 30), 1);
    // A capacity of zero allows no division, so it has answers of its own: empty when nothing is
    // stored, full otherwise.
    EXPECT_EQ(StoreroomFill(0, 0), 0);
    EXPECT_EQ(StoreroomFill(1, 0), 1);
}

TEST(Shop, ADealIsPaidInFullOrNotAtAllAndOneWithoutPricesDoesNothing) {
    Playtest game;
    game.Run("include settled.inc\nset Coin 100\ninclude start.inc\ntap ShopButton\nwait 0.5");
    // This has to be a reference: the prices added and cleared below must reach the card's own
    // deal, not a copy.
    auto& prices = Scene::FindNamed("Deal_Planks")->GetComponent<Ui_Shop_CardInEngine>()->shopDeal.Prices;

    prices.push_back({1, Assets().Find<EnumSo_ResourceType>("Gem")});
    game.Run(R"(tap Deal_Planks
                wait 0.4
                tap ConfirmDeal
                wait 0.2
                expect visible NotEnoughAlert
                expect hidden Confirmation
                expect pref Coin 100
                expect pref WoodPlank 0)");

    prices.clear();
    game.Run("tap Deal_Planks\nwait 0.4\nexpect hidden Confirmation");
}

} // namespace
