/*
 * Looks for a way to gain coins by buying and selling. Shop deals and garage goods are brought
 * into one form, each kind starts at its selling price, and the deals are applied repeatedly to
 * raise what a unit can be turned into. If a coin ends up worth more than 1, some chain makes a
 * profit.
 */
#include <gtest/gtest.h>

#include "DataAssets/Shared/Resources/PlayerResources_SO.h"
#include "Engine/Assets/AssetLibrary.h"
#include "GamePlay/BaseBuilding/Base/ResourceMaker/ResourceMaker.h"
#include "GamePlay/BaseBuilding/Ui/Shop/Ui_Shop_CardInEngine.h"
#include "playtest/Playtest.h"

namespace {

// The shop's deals, and the garage's goods, which are bought in all but name.
std::vector<ShopDeal> AllPurchases() {
    std::vector<ShopDeal> deals;
    for (const auto& card : Assets().FindTemplate("ShopPageView")->GetComponentsInChildren<Ui_Shop_CardInEngine>())
        deals.push_back(card->shopDeal);
    for (const auto& recipe : Assets().FindTemplate("Garage_3")->GetComponent<ResourceMaker>()->Products()) {
        // One unit of the product is what the deal gives; the ingredients become its prices.
        ShopDeal& deal = deals.emplace_back(ShopDeal{{}, {{1, recipe->EnumSo_ResourceType}}});
        for (const auto& [kind, price] : recipe->RequirementResourcesToProduce)
            deal.Prices.push_back({price, kind});
    }
    return deals;
}

TEST(Economy, NoChainOfPurchasesAndSalesTurnsACoinIntoMore) {
    Playtest game;
    game.firstScene = "Empty";
    game.Game();
    // The most coins that one unit can be turned into.
    std::map<std::string, double> worth;
    for (const auto& row : Shared<PlayerResources_SO>()->AllResources)
        worth[row.ResourceType->name] = row.Price;
    // Set after the loop, so that a row for coins cannot give them another value.
    worth["Coin"] = 1;

    const std::vector<ShopDeal> deals = AllPurchases();
    // Each round carries gains at least one purchase further, so as many rounds as deals cover a
    // chain that uses every deal once.
    for (std::size_t chainLength = 0; chainLength < deals.size(); ++chainLength) {
        for (const ShopDeal& deal : deals) {
            ASSERT_EQ(deal.Prices.size(), 1) << "this check knows only deals with one price";
            double gained = 0;
            for (const auto& [amount, kind] : deal.PaidItem)
                gained += amount * worth[kind->name];
            double& paid = worth[deal.Prices[0].enumSo_ResourceType->name];
            // If 10 coins buy 4 units that sell for 3 each, a coin becomes worth 12 / 10 = 1.2 and
            // the test fails; 3 units give 0.9 and leave it at 1.
            paid = std::max(paid, gained / deal.Prices[0].Amount);
        }
    }
    EXPECT_EQ(worth["Coin"], 1);
}

} // namespace
