#include <gtest/gtest.h>

#include <regex>

#include "../Content/BaseLevels.h"
#include "Effort.h"
#include "GamePlay/BaseBuilding/Base/ResourceMaker/ResourceMaker.h"
#include "Monkey.h"
#include "Platform/Save/PreferenceDatabase.h"
#include "Playable.h"
#include "Saves.h"

namespace {

struct Family {
    std::string name;
    std::regex keys;
    // Keys of other families that the game works out from these.
    std::regex followers{"-"};
};

// The save keys of the village's bases, as its content names them.
std::string Bases() {
    Playtest game;
    game.firstScene = "Empty";
    game.Game();
    std::string names;
    for (const Level& level : FirstLevels())
        names += (names.empty() ? "" : "|") + level->BaseName;
    return "(" + names + ")";
}

// A key belongs to the first family that fits it. Called first while no game runs.
const std::vector<Family>& Families() {
    using R = std::regex;
    static const std::string bases = Bases();
    static const std::vector<Family> families{
        {"start-up", R("InitialResourcePack|InProductionNotice|ApplicationVersion")},
        {"sound", R("AudioSetting_.*")},
        {"levels", R(bases), R("Motivation_.*|PlayersTask_Progression|DailyTask_.*")},
        {"upgrade hints", R("OnBaseUpgradeAvailableIndicator_.*")},
        {"decorations", R(bases + "\\d.+")},
        {"item states", R(".*(AppliedState|PurchaseState|itemInventoryCount).*")},
        {"production", R("(ResourceMaker|GarageMaker_).*")},
        {"bought slots", R(".*MakerSlots_.*"), R("ResourceMakerPens.*|GarageMaker_.*")},
        {"dock", R("activeeState.*")},
        {"motivation timer", R("Motivation_.*")},
        {"word game", R("WordGame.*")},
        {"tutorial", R("tutorialLevel")},
        {"tasks", R("PlayersTask_.*")},
        {"daily task", R("DailyTask_.*")},
        {"dialogues", R("Dialogue.*")},
        {"analytics", R("Analytics_.*|HasTutorialCompletedSent")},
        {"amounts", R("[A-Z][a-z]+|WoodPlank|SashWindow"), R("Motivation_.*|PlayersTask_Progression")}};
    return families;
}

const Family* FamilyOf(const std::string& key) {
    const auto found = std::ranges::find_if(Families(), [&](const Family& f) { return std::regex_match(key, f.keys); });
    return found == Families().end() ? nullptr : &*found;
}

enum class Damage { WrongType, Empty, CutOff, Negative, Huge };
constexpr std::array damageNames{"wrong type", "empty", "cut off", "negative", "huge"};

// In a text, every number is replaced, so that a record stays well formed.
PreferenceValue WithNumber(const PreferenceValue& value, int number, float real, const std::string& digits) {
    if (const auto* text = std::get_if<std::string>(&value)) {
        const std::string shortOnes = std::regex_replace(*text, std::regex("\\b\\d{1,9}\\b"), std::to_string(number));
        const std::string all = std::regex_replace(shortOnes, std::regex("\\d{11,}"), digits);
        return all != *text ? all : digits + std::string(100'000, '9');
    }
    return std::holds_alternative<int>(value) ? PreferenceValue(number) : PreferenceValue(real);
}

PreferenceValue Damaged(const PreferenceValue& value, Damage damage) {
    const auto* text = std::get_if<std::string>(&value);
    switch (damage) {
    case Damage::WrongType:
        return text ? PreferenceValue(7) : PreferenceValue("seven");
    case Damage::Empty:
        return "";
    case Damage::CutOff:
        return text ? PreferenceValue(text->substr(0, text->size() / 2)) : PreferenceValue(0.5f);
    case Damage::Negative:
        return WithNumber(value, std::numeric_limits<int>::min(), -1e30f, "-9223372036854775808");
    case Damage::Huge:
        // The ticks are the last of the calendar.
        return WithNumber(value, std::numeric_limits<int>::max(), INFINITY, "3155378975999999999");
    }
    return value;
}

// A late game with a key of every family, as the game itself leaves it.
PreferenceValues FullSave() {
    PreferenceValues save = SaveAt(Progress::Late);
    save.insert({{"Mosque4Pool", "Mosque_Pool_2"},
                 {"Home12Garden", "Home1_Garden_1"},
                 {"Home12ItemInventory", "Collection_Cat"},
                 {"itemInventoryCountCat", 1},
                 {"OnBaseUpgradeAvailableIndicator_Mosque_4", "true"},
                 {"HasTutorialCompletedSent", "true"},
                 {"AudioSetting_SfxVolume", 0.5f},
                 {"AudioSetting_MusicEnabled", 0}});
    Playtest game;
    WriteSave(game.options.launch.dataDir, save);
    ReturnToVillage(game);
    for (const Ref<ResourceMaker>& maker : Scene::FindAll<ResourceMaker>())
        maker->StartProduceResource(maker->Products().front(), *maker->Slots().front());
    game.Quit();
    save = ReadSave(game.options.launch.dataDir);
    save["DialogueQueue"] = "Dialogue_RahimsSaw";
    return save;
}

// Starts the game, and gives the save as it is a moment after the village has opened.
PreferenceValues OpenTheVillage(Playtest& game, const PreferenceValues& save) {
    WriteSave(game.options.launch.dataDir, save);
    game.clock.utcNow = game.clock.utcNow.AddSeconds(10);
    game.Run("include resume.inc");
    game.Away(0);
    return PreferenceDatabase(game.options.launch.dataDir / "save.db").Read();
}

class DamagedSave : public testing::Test {
protected:
    // With no family, all are damaged.
    void ExpectToSurvive(const Family* family, Damage damage) {
        SCOPED_TRACE(
            fmt::format("{}: {}", family ? family->name : "everything", damageNames[static_cast<int>(damage)]));
        PreferenceValues save = sound;
        for (auto& [key, value] : save)
            if (!family || FamilyOf(key) == family)
                value = Damaged(value, damage);
        ASSERT_NE(save, sound) << "the save has no such key";

        EXPECT_NO_THROW({
            Playtest game;
            const PreferenceValues found = OpenTheVillage(game, save);
            if (family)
                ExpectOthersIntact(*family, found);
            Monkey(game, Effort::Seed()).Play(Effort::Choose(200, 1500));
            ReturnToVillage(game);
            game.Quit();
        });
    }

    // Each is as it was, or as the game would have changed it anyway.
    void ExpectOthersIntact(const Family& damaged, PreferenceValues found) {
        for (const auto& [key, value] : sound)
            if (FamilyOf(key) != &damaged && !std::regex_match(key, damaged.followers) && found[key] != value)
                EXPECT_EQ(found[key], undamagedOutcome[key]) << key;
    }

    // The game may complain about a damaged key.
    Log::Capture quiet{[](Log::Level, std::string_view) {}};
    const PreferenceValues sound = FullSave();
    PreferenceValues undamagedOutcome = [this] {
        Playtest game;
        return OpenTheVillage(game, sound);
    }();
};

// The short form tries one kind of damage on each family.
TEST_F(DamagedSave, InOneFamilyOfKeysLeavesTheOthersIntact) {
    for (const auto& [key, value] : sound)
        EXPECT_TRUE(FamilyOf(key)) << key << " belongs to no family";

    std::size_t turn = Effort::Seed();
    for (const Family& family : Families())
        for (int kinds = Effort::Choose(1, damageNames.size()); kinds > 0; --kinds)
            ExpectToSurvive(&family, static_cast<Damage>(turn++ % damageNames.size()));
}

TEST_F(DamagedSave, InEveryKeyAtOnceStillPlays) {
    for (std::size_t damage = 0; damage < damageNames.size(); ++damage)
        ExpectToSurvive(nullptr, static_cast<Damage>(damage));
}

} // namespace
