/*
 * Checks previewing, buying and applying decorations at the mosque, both those tied to its slots
 * and those of the separate collection. The fixture opens the village with plain buttons and
 * enough money, then selects the mosque, on which the helpers act. A purchase takes two steps: a
 * preview puts the item in place, and the generation call then pays for it or applies one already
 * owned. Showing reads back what stands there, Offer what the buttons allow, and the saved keys
 * show what would last.
 */
#include "DataAssets/BaseBuilding/Item/AllItemInventory_So.h"
#include "DataAssets/BaseBuilding/Item/AllItem_So.h"
#include "DataAssets/BaseBuilding/Item/ItemInventory_So.h"
#include "DataAssets/BaseBuilding/Item/SoCommand_CosAndItemHandler.h"
#include "DataAssets/BaseBuilding/Item/SoCommand_ItemInventoryHandler.h"
#include "Engine/Ui/Button.h"
#include "GamePlay/BaseBuilding/Base/Base_Intialize.h"
#include "GamePlay/BaseBuilding/Item/ItemInventory_DataContainer.h"
#include "GamePlay/BaseBuilding/Item/Item_DataContainer.h"
#include "VillageTest.h"

namespace {

using Names = std::vector<std::string>;

class Items : public VillageTest {
protected:
    void SetUp() override {
        Open();
        const Ref<GameObject> button = Assets().FindTemplate("BareItemButton");
        // The mosque, the decorations and the collection's items each hold a button prefab of
        // their own, so all of them are replaced before buttons are generated.
        Base("Mosque")->ButtonPrefab = Decorations().ItemButtonPrefab = button;
        for (const auto& item : Shared<AllItemInventory_So>()->AllAvailableItems)
            item->UiButtonPrefab = button;
        Own("Coin", 1000);
        Own("Stone", 3);
        Select("Mosque");
    }

    static SoCommand_CosAndItemHandler& Decorations() { return *Shared<SoCommand_CosAndItemHandler>(); }
    static SoCommand_ItemInventoryHandler& Collection() { return *Shared<SoCommand_ItemInventoryHandler>(); }
    static Ref<Item_DataContainer> Item(const std::string& name) {
        // This is the template's component, not that of an item standing in the village, so a test
        // that sets NextItem or IsLocked on it changes the template itself.
        return Assets().FindTemplate("Mosque_" + name)->GetComponent<Item_DataContainer>();
    }
    static void Preview(const std::string& name) { Decorations().Button_ItemPreviewSelected(Item(name)); }
    static void Buy(const std::string& name) {
        Preview(name);
        // True pays for the previewed item and false applies one that is already owned. Either
        // acts on the current preview, which is why Preview comes first.
        Decorations().Button_ItemGameObjectGeneration(true);
    }
    static void PreviewKeepsake(std::string_view name) {
        Collection().Button_ItemButtonGeneration();
        Collection().Button_ItemPreviewSelect(Assets().Find<ItemInventory_So>(name));
    }

    // What is to be seen at the mosque on the next frame, in alphabetical order.
    Names Showing() {
        // The frame lets a replaced item disappear before the search, or it would be listed beside
        // its successor.
        game.Frames(1);
        Names names;
        for (const auto& item : Base("Mosque")->Owner().GetComponentsInChildren<Item_DataContainer>())
            names.push_back(item->ItemName);
        for (const auto& item : Base("Mosque")->Owner().GetComponentsInChildren<ItemInventory_DataContainer>())
            names.push_back(item->itemInventory_So->Name);
        // Sorting makes the result independent of the order in the hierarchy, so the tests can
        // compare whole lists.
        std::ranges::sort(names);
        return names;
    }
    // What the two buttons let the player do.
    static std::string Offer() {
        if (IsOn("Interface/Apply"))
            return IsOn("Interface/Buy") ? "both" : "apply";
        return Shared<SoCommand_UiPanels>()->Button_BuyItem->GetComponent<Button>()->IsInteractable() ? "buy"
                                                                                                      : "nothing";
    }
};

TEST_F(Items, APreviewStandsInForTheSlotsItemAndOffersWhatFits) {
    Buy("Pool_1");
    Buy("Pool_2");
    EXPECT_EQ(Owned("Coin"), 700);

    const std::pair<std::string, std::string> cases[]{
        {"Pool_1", "apply"}, {"Pool_2", "nothing"}, {"Pool_3", "nothing"}};
    for (const auto& [item, offer] : cases) {
        Preview(item);
        EXPECT_EQ(Offer(), offer) << item;
        EXPECT_EQ(Showing(), Names{item});
    }
    Preview("Lamp_1");
    EXPECT_EQ(Offer(), "buy");
    // Moving on to another slot drops the unpaid Pool_3, and the pool that was applied before
    // comes back.
    EXPECT_EQ(Showing(), (Names{"Lamp_1", "Pool_2"}));
    Decorations().Button_RemovePreviewSelectedItem();
    EXPECT_EQ(Showing(), Names{"Pool_2"});
    EXPECT_EQ(Shared<AllItem_So>()->AllPurchasedItems.size(), 1);

    Preview("Pool_1");
    Decorations().Button_ItemGameObjectGeneration(false);
    // Still 700: putting an owned item back in place is free.
    EXPECT_EQ(Owned("Coin"), 700);
    EXPECT_EQ(Prefs().GetString("Mosque1Pool"), "Mosque_Pool_1");
    EXPECT_EQ(Prefs().GetInt("AppliedStateMosquePool_11Pool"), 1);
    EXPECT_EQ(Prefs().GetInt("AppliedStateMosquePool_21Pool"), 0);
}

TEST_F(Items, ThePriceIsCheckedAgainAtThePurchase) {
    Preview("Pool_1");
    // The money goes after the preview was made, so the state of the buttons is out of date and
    // the purchase has to look at the balance itself.
    Own("Coin", 10);
    Decorations().Button_ItemGameObjectGeneration(true);
    EXPECT_TRUE(IsOn("NotEnough"));

    Own("Coin", 1000);
    PreviewKeepsake("Samovar");
    Own("Coin", 10);
    Collection().Button_ItemGameObjectGeneration(true);
    EXPECT_EQ(Owned("Coin"), 10);
    // A refused purchase may not leave even a zero behind, hence the check for the key and not for
    // its value.
    EXPECT_FALSE(Prefs().HasKey("PurchaseStateMosquePool1Pool_1"));
    EXPECT_FALSE(Prefs().HasKey("SamovarPurchaseState"));
}

TEST_F(Items, NothingIsBoughtOrAppliedWithoutAPreview) {
    const auto pressEverything = [] {
        for (const bool buy : {true, false}) {
            Decorations().Button_ItemGameObjectGeneration(buy);
            Collection().Button_ItemGameObjectGeneration(buy);
        }
    };
    pressEverything();
    Buy("Pool_1");
    PreviewKeepsake("Samovar");
    Collection().Button_ItemGameObjectGeneration(true);
    // The purchases have used up their previews, so pressing everything again must not charge a
    // second time: the balance stays at 750.
    pressEverything();
    EXPECT_EQ(Owned("Coin"), 750);
    EXPECT_EQ(Showing(), (Names{"Pool_1", "Samovar"}));
}

TEST_F(Items, TurningToTheOtherListLeavesNoUnpaidPreviewBehind) {
    Preview("Pool_3");
    PreviewKeepsake("Samovar");
    EXPECT_EQ(Showing(), Names{"Samovar"});
    Preview("Lamp_3");
    EXPECT_EQ(Showing(), Names{"Lamp_3"});
}

TEST_F(Items, DecorationsSurviveUpgradesAndRestarts) {
    Buy("Pool_2");
    Buy("Pool_1");
    Buy("Lamp_1");
    Upgrade("Mosque");
    Upgrade("Mosque");
    EXPECT_EQ(Showing(), (Names{"Lamp_1", "Pool_1"}));
    // Two upgrades lead from Mosque1 to Mosque3, and the lamp has to be saved under the new
    // level's key as well.
    EXPECT_EQ(Prefs().GetString("Mosque3Lamp"), "Mosque_Lamp_1");

    Restart();
    EXPECT_EQ(Showing(), (Names{"Lamp_1", "Pool_1"}));
    Select("Mosque");
    Preview("Pool_2");
    // Pool_2 was bought first and then replaced; the offer shows that it is still owned two levels
    // and a restart later.
    EXPECT_EQ(Offer(), "apply");
}

TEST_F(Items, TheNextItemTakesThePlaceOfTheNewLevelsStartUpItem) {
    Item("Pool_1")->NextItem = Item("Pool_3");
    // The next level is prepared on its prefab, so this has to happen before the upgrade creates
    // it.
    Base("Mosque")->NextBasePrefab->GetComponent<Base_Intialize>()->StartUpItems = {Item("Pool_2"), Item("Lamp_2")};
    Buy("Pool_1");
    Upgrade("Mosque");
    // In the pool's slot the successor of the bought item wins over the start-up Pool_2. The
    // lamp's slot held nothing, so its start-up item stays.
    EXPECT_EQ(Showing(), (Names{"Lamp_2", "Pool_3"}));
    EXPECT_EQ(Prefs().GetInt("PurchaseStateMosquePool1Pool_3"), 1);
}

TEST_F(Items, ACollectionItemIsBoughtOnceAndComesBackAfterARestart) {
    for (const char* name : {"Samovar", "YaldaTray"}) {
        PreviewKeepsake(name);
        EXPECT_EQ(Offer(), "buy");
        Collection().Button_ItemGameObjectGeneration(true);
    }
    EXPECT_EQ(Prefs().GetInt("itemInventoryCountSamovar"), 1);

    PreviewKeepsake("Samovar");
    // Buying the tray took the samovar's place, so the samovar is owned but not in use.
    EXPECT_EQ(Offer(), "apply");
    Collection().Button_ItemGameObjectGeneration(false);
    // The two purchases cost 450 together, and applying the samovar again added nothing to that.
    EXPECT_EQ(Owned("Coin"), 550);
    EXPECT_EQ(Prefs().GetInt("AppliedStateSamovarMosque1"), 1);
    EXPECT_EQ(Prefs().GetInt("AppliedStateYaldaTrayMosque1"), 0);

    Restart();
    EXPECT_EQ(Showing(), Names{"Samovar"});
}

TEST_F(Items, ALockedSlotGetsNoButtonAndALockedItemADeadOne) {
    Base("Mosque")->FindSlot("Lamp")->IsLocked = true;
    Item("Pool_2")->IsLocked = true;
    Decorations().GenerateCoseButtons();
    // Of the two slots, Pool and Lamp, only the unlocked one gets a button.
    EXPECT_EQ(Scene::FindNamed("Slots")->Children().size(), 1);

    Decorations().Button_ItemButtonGeneration(Base("Mosque")->FindSlot("Pool"));
    std::vector<bool> usable;
    for (const auto& button : Scene::FindNamed("Items")->GetComponentsInChildren<Button>())
        usable.push_back(button->IsInteractable());
    // The locked Pool_2 keeps its place in the row but cannot be pressed.
    EXPECT_EQ(usable, (std::vector{true, false, true}));
}

} // namespace
