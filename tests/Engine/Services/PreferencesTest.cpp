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
    EXPECT_EQ(prefs.GetFloat("Coin", -1), -1);
    EXPECT_EQ(prefs.GetString("Coin", "none"), "none");
    prefs.SetString("Coin", "5");
    EXPECT_EQ(prefs.GetInt("Coin", -1), -1);
}

TEST(Preferences, AFlushWritesOnlyWhatChanged) {
    RecordingStore store;
    Preferences prefs(store);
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
    EXPECT_EQ(store.writes[0], (PreferenceChanges{{"Coin", 7}, {"Name", std::nullopt}}));
    EXPECT_FALSE(prefs.HasKey("Name"));
}

} // namespace
