/*
 * Checks what reaches the preferences and what comes back from them: key spellings, a dialogue
 * queue with bad entries, and failed writes to disk. A test for loading unknown addresses sits
 * among them. The fixture tests call the shared objects directly and then read raw keys, so a
 * changed key format shows up as lost saves. The last test instead launches a whole game over a
 * disk that can be told to refuse writes.
 */
#include "CoreTest.h"
#include "DataAssets/BaseBuilding/Dialogue/DialougeSettings_BaseClass.h"
#include "DataAssets/BaseBuilding/Dialogue/SharedDilogueSettings.h"
#include "DataAssets/BaseBuilding/Item/ItemInventory_So.h"
#include "DataAssets/Shared/SoCommand/SoCommand_PlayerPrefs.h"
#include "Engine/Text/Utf8.h"
#include "Engine/Ui/Text.h"
#include "GamePlay/BaseBuilding/Base/Base_DataContainer.h"
#include "GamePlay/BaseBuilding/Item/Item_DataContainer.h"
#include "GamePlay/Shared/AssetLoader/LoadAsset_Addressable.h"
#include "GamePlay/Shared/GeneralManagers/GeneralManager_SaveFailureNotice.h"
#include "Support/MemoryDisk.h"

namespace {

struct PersistenceTest : CoreTest {
    SoCommand_PlayerPrefs& facade = *Shared<SoCommand_PlayerPrefs>();
    SharedDilogueSettings& queue = *Shared<SharedDilogueSettings>();
};

TEST_F(PersistenceTest, KeysKeepTheirFormats) {
    Item_DataContainer tree;
    tree.BaseName = "Farm";
    tree.ItemName = "Tree";
    tree.BaseLevel = 2;
    tree.CosName = "Left";
    ItemInventory_So lamp;
    lamp.Name = "Lamp";
    lamp.ItemCount = 3;
    Base_DataContainer home;
    home.BaseName = "Home1";
    home.BaseLevel = 3;

    // Reading a missing purchase state gives 0 and leaves no key behind, whereas the first read of
    // an inventory count writes the item's own ItemCount, here 3.
    EXPECT_EQ(facade.Load_ItemPurchaseState(&tree), 0);
    EXPECT_FALSE(Prefs().HasKey("PurchaseStateFarmLeft2Tree"));
    EXPECT_EQ(facade.Load_ItemInventoryCount(&lamp), 3);
    EXPECT_EQ(Prefs().GetInt("itemInventoryCountLamp"), 3);
    // A stored 0 must stay 0. Treating it as missing would hand the three lamps out again.
    facade.Save_ItemInventoryCount(0, &lamp);
    EXPECT_EQ(facade.Load_ItemInventoryCount(&lamp), 0);

    facade.Save_ItemAppliedState(true, &tree);
    facade.Save_ItemPurchaseState(true, &tree);
    facade.Save_ItemAppliedState(true, &lamp, &home);
    facade.Save_ItemPurchaseState(true, &lamp);
    // The order of the parts differs by key: the applied state puts level 2 before Left, the
    // purchase state puts it after. Existing saves depend on these exact spellings.
    for (const char* key :
         {"AppliedStateFarmTree2Left", "PurchaseStateFarmLeft2Tree", "AppliedStateLampHome13", "LampPurchaseState"})
        EXPECT_EQ(Prefs().GetInt(key), 1) << key;

    facade.Save("Cam", Vec3(1, 2, 3));
    EXPECT_EQ(Prefs().GetFloat("Camy"), 2);
    EXPECT_EQ(facade.GetVector("Cam"), Vec3(1, 2, 3));
}

TEST_F(PersistenceTest, TheDialogueQueueSurvivesEntriesThatCannotBeLoaded) {
    Service<ContentFiles>().AddText(ContentFiles::Kind::Asset, "broken",
                                    "QueuedBroken: {type: DialougeSettings_BaseClass, nonsense: 1}");
    // Of seven entries three can be restored. Gone has no asset, one entry is empty, QueuedBroken
    // fails to parse and Wheat is not a dialogue. The repeated QueuedSecond is kept, and so is the
    // order.
    Prefs().SetString("DialogueQueue", "QueuedSecond|Gone||QueuedBroken|Wheat|QueuedFirst|QueuedSecond");
    // Queued beforehand to show that a load replaces the queue: it is already empty when the call
    // returns, before the task has finished.
    queue.Enqueue(Assets().Find<DialougeSettings_BaseClass>("QueuedFirst"));

    const Task<> restore = facade.Load_DialogueSettings();
    EXPECT_FALSE(queue.HasItems());
    ASSERT_TRUE(play.WaitFor([&] { return !restore.IsRunning(); }));
    EXPECT_TRUE(Mentions(log.errors, "Failed to load dialogue: QueuedBroken"));

    // A dialogue without a name has nothing to be found by later, so saving leaves it out.
    DialougeSettings_BaseClass nameless;
    queue.Enqueue(&nameless);
    facade.Save_DialogueSettings(queue.GetQueue());
    EXPECT_EQ(Prefs().GetString("DialogueQueue"), "QueuedSecond|QueuedFirst|QueuedSecond");
}

TEST_F(PersistenceTest, AnUnknownAddressGivesNoInstanceAndFailsAPlainLoad) {
    const auto instance = LoadAsset_Addressable::InstantiateAsync("Gone", nullptr);
    const auto original = LoadAsset_Addressable::LoadAsync("Gone");
    // Both requests run during these frames, and await_resume then reads their results without a
    // coroutine. Instantiating logs an error and yields nothing, while a plain load keeps its
    // exception until the result is read.
    play.Frames(2);
    EXPECT_FALSE(instance.await_resume());
    EXPECT_EQ(log.errors, std::vector<std::string>{"Failed to instantiate 'Gone'"});
    EXPECT_THROW(original.await_resume(), std::runtime_error);
}

// A disk that refuses every write while it is told to.
struct RefusingDisk : MemoryDisk {
    using MemoryDisk::MemoryDisk;

    void Write(const PreferenceChanges& changes) override {
        // Throwing here, ahead of the base class, leaves values at the last accepted write.
        if (refusal)
            refusal();
        MemoryDisk::Write(changes);
    }

    std::function<void()> refusal;
};

TEST(SaveFailure, IsToldOnceInAFewWordsAndAgainOnlyAfterASaveHasGoneThrough) {
    LogLines log;
    RefusingDisk disk({{"InProductionNotice", "1"}, {"InitialResourcePack", 1}, {"tutorialLevel", 8}});
    // Declared after the disk and before the game, so it is destroyed after the game that uses it
    // and before the disk under it.
    std::optional<Preferences> preferences;
    Playtest game;
    game.onLaunch = [&] { Provide<Preferences>(preferences.emplace(disk)); };
    game.Run("include resume.inc");
    const auto told = [] {
        const Ref<GameObject> message = Sight::FindVisible("SaveNotice/Notice/Banner/Message");
        return message ? message->GetComponent<Text>()->text : "";
    };
    const auto save = [&](int coins) {
        Prefs().SetInt("Coin", coins);
        Prefs().Flush();
        game.Wait(0.5);
    };
    const auto notice = Scene::Find<GeneralManager_SaveFailureNotice>();
    const auto full = [] { throw PreferenceStoreFull("database or disk is full"); };

    save(1);
    EXPECT_EQ(told(), "");
    disk.refusal = full;
    save(2);
    EXPECT_EQ(told(), notice->diskFullText);
    EXPECT_LE(Utf8::Length(told()), 50);
    game.Wait(7);
    EXPECT_EQ(told(), "");
    // It keeps trying, and says nothing more.
    save(3);
    game.Run("away 60");
    EXPECT_EQ(told(), "");
    // Neither 2 nor 3 got through, so the disk still holds the 1 from before the refusals.
    EXPECT_EQ(disk.values.at("Coin"), PreferenceValue(1));

    disk.refusal = nullptr;
    game.Wait(1);
    // This successful save is what allows the next failure to be announced again.
    save(4);
    EXPECT_EQ(disk.values.at("Coin"), PreferenceValue(4));
    // An exception other than PreferenceStoreFull selects the other text.
    disk.refusal = [] { throw std::runtime_error("attempt to write a readonly database"); };
    save(5);
    EXPECT_EQ(told(), notice->otherFailureText);
    EXPECT_NE(notice->otherFailureText, notice->diskFullText);
}

} // namespace
