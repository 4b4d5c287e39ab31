/*
 * Exercises the resource store from its limits and payments to its events, its loading and the
 * first pack of goods. Amounts live in the store and are written to preferences under the kind's
 * name, so many checks read both sides. The two alert panels are stand-alone objects handed to the
 * shared panel command, which lets a test see whether a refusal alerted the player. The last test
 * covers how a cost is read from content text.
 */
#include "CoreTest.h"
#include "DataAssets/BaseBuilding/SoCommand/SoCommand_UiPanels.h"
#include "DataAssets/Shared/Resources/Payment.h"
#include "DataAssets/Shared/Resources/PlayerResources_SO.h"
#include "DataAssets/Shared/Resources/ResourceTypeAndAmount.h"
#include "GamePlay/Shared/GeneralManagers/GeneralManager_PlayerResources.h"

namespace {

constexpr int most = std::numeric_limits<int>::max();
constexpr int least = std::numeric_limits<int>::min();

Ref<EnumSo_ResourceType> Kind(std::string_view name) {
    return Assets().Find<EnumSo_ResourceType>(name);
}

struct ResourceStoreTest : CoreTest {
    // The body runs after the member initialisers, so both panels already exist here although they
    // are declared further down.
    ResourceStoreTest() {
        Shared<SoCommand_UiPanels>()->AlertPanel_Resources_StoreroomIsFull = storeroomFull;
        Shared<SoCommand_UiPanels>()->AlertPanel_Resources_NotEnoughResource = notEnough;
    }

    PlayerResources_SO& store = *Shared<PlayerResources_SO>();
    Ref<GameObject> storeroomFull = MakePanel(false);
    Ref<GameObject> notEnough = MakePanel(false);
};

TEST_F(ResourceStoreTest, OnlyGoodsFillTheStoreroom) {
    // Wheat and Door fill 90 + 9 = 99 of 100, so one more fits and two do not. The three purses
    // hold 1000 each and would overflow the room if they counted.
    store.SetStoreroom_MaxAmount(100);
    for (const char* purse : {"Coin", "Gem", "Motivation"})
        store.SetAmount(Kind(purse), 1000);
    store.SetAmount(Kind("Wheat"), 90);
    store.SetAmount(Kind("Door"), 9);

    EXPECT_TRUE(store.IsValidToIncrease(1));
    EXPECT_FALSE(storeroomFull->IsActive());
    // The check itself opens the panel when it refuses; no separate call does so.
    EXPECT_FALSE(store.IsValidToIncrease(2));
    EXPECT_TRUE(storeroomFull->IsActive());
}

TEST_F(ResourceStoreTest, ARefusedPaymentAlertsOnlyWhenAsked) {
    store.SetAmount(Kind("Coin"), 5);
    EXPECT_TRUE(store.IsValidToDecrease(Kind("Coin"), 5, true));
    // The silent refusal comes before the alerting one, because the panel stays open once shown.
    EXPECT_FALSE(store.IsValidToDecrease(Kind("Coin"), 6, false));
    EXPECT_FALSE(notEnough->IsActive());
    EXPECT_FALSE(store.IsValidToDecrease(Kind("Coin"), 6, true));
    EXPECT_TRUE(notEnough->IsActive());
}

TEST_F(ResourceStoreTest, APaymentTakesAllOrNothingAndCountsAKindOnEachOfItsLines) {
    const auto coin = Kind("Coin"), wheat = Kind("Wheat");
    struct Case {
        std::vector<ResourceTypeAndAmount> cost;
        bool isPaid;
        int coinsLeft, wheatLeft;
    };
    for (const auto& [cost, isPaid, coinsLeft, wheatLeft] : {
             // The first cost has enough coins but lacks a wheat, and the coins stay at 5. The
             // second needs 3 + 3 = 6 coins, though each line alone would fit into 5. The third
             // needs 3 + 2 = 5 coins and 1 wheat, which empties both.
             Case{{{3, coin}, {2, wheat}}, false, 5, 1},
             Case{{{3, coin}, {3, coin}}, false, 5, 1},
             Case{{{3, coin}, {1, wheat}, {2, coin}}, true, 0, 0},
         }) {
        store.SetAmount(coin, 5);
        store.SetAmount(wheat, 1);
        // A refusal in the previous round leaves the panel open, so it is closed before each
        // payment.
        notEnough->SetActive(false);
        EXPECT_EQ(TryPay(store, cost), isPaid);
        EXPECT_EQ(notEnough->IsActive(), !isPaid);
        EXPECT_EQ(store.NewGetAmount(coin), coinsLeft);
        EXPECT_EQ(store.NewGetAmount(wheat), wheatLeft);
    }
}

TEST_F(ResourceStoreTest, ListenersHearAChangeAfterItIsSaved) {
    std::string heard;
    Tracked listener;
    // Reads the preference from inside the callback, which proves that the new amount was written
    // before listeners were told.
    store.ValueChanged.Add(&listener, [&] { heard += fmt::format("saved {}; ", Prefs().GetInt("Wheat")); });
    store.AmountIncreased.Add(
        &listener, [&](const auto& kind, int added) { heard += fmt::format("{} +{}; ", kind->name, added); });

    store.SetAmount(Kind("Wheat"), 2);
    store.IncreaseAmount(Kind("Wheat"), 3);
    // Decreasing does not stop at zero: 5 - 7 is stored as -2. Only the increase raises
    // AmountIncreased, and it does so after ValueChanged.
    store.DecreaseAmount(Kind("Wheat"), 7);
    EXPECT_EQ(heard, "saved 2; saved 5; Wheat +3; saved -2; ");
}

TEST_F(ResourceStoreTest, AmountsAndTheFillStopAtTheLimits) {
    // With the room as large as an int allows, the limit met here is that of the type. A sum that
    // wrapped to a negative number would make a full storeroom look empty.
    store.SetStoreroom_MaxAmount(most);
    store.SetAmount(Kind("Wheat"), most - 1);
    store.IncreaseAmount(Kind("Wheat"), 5);
    store.SetAmount(Kind("Door"), 10);
    EXPECT_EQ(store.NewGetAmount(Kind("Wheat")), most);
    EXPECT_EQ(store.StoreroomAmount, most);
    EXPECT_FALSE(store.IsValidToIncrease(1));

    store.SetAmount(Kind("Coin"), -2);
    // The exact result, -2 - 2147483647, lies one below the smallest int, so the amount must stop
    // there.
    store.DecreaseAmount(Kind("Coin"), most);
    EXPECT_EQ(store.NewGetAmount(Kind("Coin")), least);
}

TEST_F(ResourceStoreTest, AnUnknownKindReadsAsZeroAndChangesNothing) {
    EnumSo_ResourceType stranger;
    stranger.name = "Stranger";
    Tracked listener;
    // Any notification fails the test, so the three calls below, one of them with a null kind,
    // have to be silent.
    store.ValueChanged.Add(&listener, [] { FAIL(); });

    store.IncreaseAmount(&stranger, 3);
    store.DecreaseAmount(nullptr, 3);
    store.SetAmount(&stranger, 3);
    EXPECT_EQ(store.NewGetAmount(&stranger), 0);
    EXPECT_EQ(store.GetDisplayName(&stranger), "Stranger");
    EXPECT_FALSE(Prefs().HasKey("Stranger"));
    EXPECT_EQ(log.errors.at(0), "Resource not found: Stranger");
}

TEST_F(ResourceStoreTest, LoadingWritesMissingAndDamagedAmountsBackAsZero) {
    Prefs().SetInt("Coin", 12);
    Prefs().SetString("Wheat", "plenty");
    store.LoadAllResources();
    EXPECT_EQ(store.NewGetAmount(Kind("Coin")), 12);
    // The default of -1 tells a zero that was written from a key that is missing or still
    // unreadable.
    EXPECT_EQ(Prefs().GetInt("Wheat", -1), 0);
    EXPECT_EQ(Prefs().GetInt("Door", -1), 0);
}

// Content cannot list a kind twice (below), but a pack made in code may.
TEST_F(ResourceStoreTest, TheStartPackEndsWithTheLaterAmountOfAKindListedTwice) {
    const auto pack = Make<GeneralManager_PlayerResources_InitialResourcePack>();
    // Coin is set to 5 and later to 9. The result is 9 and not the sum 14, since each line sets
    // the amount.
    pack->resourceTypes = {{5, Kind("Coin")}, {1, Kind("Gem")}, {9, Kind("Coin")}};
    pack->InitialResourcePack();
    EXPECT_EQ(Prefs().GetInt("Coin", 0), 9);
    EXPECT_EQ(Prefs().GetInt("Gem", 0), 1);
    EXPECT_FALSE(pack->IsFirstPlay());
}

TEST_F(ResourceStoreTest, ACostKeepsItsOrderAndRefusesAStrangeOrRepeatedKind) {
    const auto read = [](const char* yaml) {
        return ReadAs<std::vector<ResourceTypeAndAmount>>(Node::Parse(yaml, "cost"));
    };
    const auto cost = read("{WoodPlank: 2, Coin: 50}");
    ASSERT_EQ(cost.size(), 2u);
    EXPECT_TRUE(cost[0].enumSo_ResourceType == Kind("WoodPlank"));
    EXPECT_EQ(cost[1].Amount, 50);
    // The first two name no resource kind, and the third repeats one. Each must throw instead of
    // giving a shortened cost.
    for (const char* wrong : {"{Farm: 1}", "{Nothing: 1}", "{Coin: 1, Coin: 2}"})
        EXPECT_THROW(read(wrong), ContentError) << wrong;
}

} // namespace
