/*
 * Checks typed reads of preferences and when changes reach the store behind them. RecordingStore
 * starts with a Coin and a Name and keeps each set of changes it is given, so a test can count the
 * writes as well as compare them. Flush passes changes on, and a Hold puts that off until the
 * outermost one ends.
 */
#include "Engine/Services/Preferences.h"

#include <gtest/gtest.h>

namespace {

struct RecordingStore : PreferenceStore {
    PreferenceValues Read() override { return {{"Coin", 5}, {"Name", "Bibi"}}; }
    void Write(const PreferenceChanges& changes) override { writes.push_back(changes); }

    std::vector<PreferenceChanges> writes;
};

TEST(Preferences, AValueOfAnotherTypeReadsAsMissing) {
    Preferences prefs;
    prefs.SetInt("Coin", 5);
    EXPECT_EQ(prefs.GetInt("Coin", -1), 5);
    // The 5 is not converted: the stored type must match or the fallback is returned.
    EXPECT_EQ(prefs.GetFloat("Coin", -1), -1);
    EXPECT_EQ(prefs.GetString("Coin", "none"), "none");
    prefs.SetString("Coin", "5");
    EXPECT_EQ(prefs.GetInt("Coin", -1), -1);
}

TEST(Preferences, AFlushWritesOnlyWhatChanged) {
    RecordingStore store;
    Preferences prefs(store);
    // Equal to what the store already holds, so it is no change, and neither is deleting an absent
    // key.
    prefs.SetInt("Coin", 5);
    prefs.DeleteKey("Unknown");
    prefs.Flush();
    EXPECT_TRUE(store.writes.empty());

    prefs.SetInt("Coin", 6);
    prefs.SetInt("Coin", 7);
    prefs.DeleteKey("Name");
    prefs.Flush();
    prefs.Flush();
    ASSERT_EQ(store.writes.size(), 1u);
    // The 6 was overwritten before the flush and never shows; nullopt marks a deleted key. The
    // second flush had nothing left to write.
    EXPECT_EQ(store.writes[0], (PreferenceChanges{{"Coin", 7}, {"Name", std::nullopt}}));
    EXPECT_FALSE(prefs.HasKey("Name"));
}

TEST(Preferences, AHoldMakesOneStepOfItsFlushesAndOneThatAnErrorEndsLeavesItToTheNext) {
    RecordingStore store;
    Preferences prefs(store);
    {
        const Preferences::Hold frame(prefs);
        prefs.SetInt("Coin", 1);
        prefs.Flush();
        {
            const Preferences::Hold listener(prefs);
            prefs.SetInt("Stone", 3);
            prefs.Flush();
        }
        EXPECT_TRUE(store.writes.empty());
        // Set after the last Flush, yet written with the rest when the outer hold ends.
        prefs.SetInt("Brick", 3);
    }
    ASSERT_EQ(store.writes.size(), 1u);
    EXPECT_EQ(store.writes[0], (PreferenceChanges{{"Brick", 3}, {"Coin", 1}, {"Stone", 3}}));

    // The error ends the hold without a write, but the flush stays owed: the next hold delivers
    // Coin 2 though nothing is set in it.
    EXPECT_THROW(
        {
            const Preferences::Hold frame(prefs);
            prefs.SetInt("Coin", 2);
            prefs.Flush();
            throw std::runtime_error("a frame that fails half-way");
        },
        std::runtime_error);
    EXPECT_EQ(store.writes.size(), 1u);
    {
        const Preferences::Hold frame(prefs);
    }
    ASSERT_EQ(store.writes.size(), 2u);
    EXPECT_EQ(store.writes.back(), (PreferenceChanges{{"Coin", 2}}));
}

} // namespace
