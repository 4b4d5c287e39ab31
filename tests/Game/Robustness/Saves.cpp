/*
 * Builds saves for four stages of the game and passes them to and from a folder through SaveFile.
 * All but the empty one come from PastTheTutorial, which lays the place in the story, the building
 * levels and the amounts over a common base. Keys and formats must stay those that the game reads.
 */
#include "Saves.h"

#include <fmt/format.h>

#include "Platform/Save/SaveFile.h"

namespace {

using Numbers = std::map<std::string, int>;

PreferenceValues PastTheTutorial(std::string_view big, int small, const Numbers& levels, const Numbers& numbers) {
    PreferenceValues save{{"InProductionNotice", "1"}, {"InitialResourcePack", 1}, {"tutorialLevel", 8}};
    for (const char* unlocked : {"Tasks", "Inventory", "WordGame", "Shop", "Motivation"})
        save[fmt::format("activeeState{}", unlocked)] = "true";
    // Doubled braces stand for single ones, so Middle gives
    // {"activeBigs":[{"bigName":"Big_Minaret","currentSmallIndex":1}]}.
    save["PlayersTask_Progression"] =
        fmt::format(R"({{"activeBigs":[{{"bigName":"{}","currentSmallIndex":{}}}]}})", big, small);
    // A level is stored as text with its base's name in it: Farm at 2 becomes "Farm_2".
    for (const auto& [base, level] : levels)
        save[base] = fmt::format("{}_{}", base, level);
    // The amounts stay integers. A key that is already set keeps its value, as insert does not
    // overwrite.
    save.insert(numbers.begin(), numbers.end());
    return save;
}

} // namespace

std::string_view NameOf(Progress progress) {
    // Indexed by the enum's value, so the names must stand in the order of Progress. The views
    // point to literals, which outlive the array.
    return std::array{"Empty", "Early", "Middle", "Late"}[static_cast<int>(progress)];
}

// Each is rich enough for its next upgrades, and its storeroom is nearly full.
PreferenceValues SaveAt(Progress progress) {
    // clang-format off
    switch (progress) {
    case Progress::Empty:
        return {};
    // The empty braces mean that no building has a level in the save yet.
    case Progress::Early:
        return PastTheTutorial("Big_Homecoming", 1, {},
            {{"Coin", 900}, {"Gem", 30}, {"WoodPlank", 14}, {"Stone", 4}, {"Brick", 5}, {"Wheat", 4}});
    case Progress::Middle:
        return PastTheTutorial("Big_Minaret", 1,
            {{"Mosque", 3}, {"Home1", 2}, {"Home2", 1}, {"Home3", 1}, {"Farm", 2}, {"Storeroom", 3}, {"Carpentry", 2},
             {"Bakery", 1}, {"Pens", 1}, {"Garage", 1}, {"Bridge", 1}},
            {{"Coin", 9000}, {"Gem", 200}, {"Motivation", 12}, {"WordGameLevel", 14}, {"WoodPlank", 18}, {"Stone", 14},
             {"Brick", 24}, {"Door", 5}, {"Stool", 6}, {"Cloth", 5}, {"Dye", 4}, {"Wheat", 8}, {"Alfalfa", 8},
             {"Wool", 2}});
    case Progress::Late:
        return PastTheTutorial("Big_ColouredLight", 0,
            {{"Mosque", 4}, {"Home1", 2}, {"Home2", 2}, {"Home3", 2}, {"Home4", 1}, {"Farm", 3}, {"Storeroom", 4},
             {"Carpentry", 2}, {"Bakery", 3}, {"Pens", 3}, {"Garage", 3}, {"Bridge", 2}, {"Weaver", 1}},
            {{"Coin", 40000}, {"Gem", 900}, {"Motivation", 30}, {"WordGameLevel", 45}, {"WoodPlank", 12}, {"Stone", 4},
             {"Brick", 20}, {"Tile", 26}, {"Door", 3}, {"Stool", 5}, {"SashWindow", 8}, {"Kilim", 8}, {"Carpet", 2},
             {"Cloth", 3}, {"Yarn", 8}, {"Dye", 6}, {"Wheat", 12}, {"Alfalfa", 8}, {"Wool", 4}, {"Egg", 4}, {"Milk", 3},
             {"Sugar", 4}, {"Rose", 2}, {"Saffron", 2}, {"Cotton", 4}});
    }
    // clang-format on
    return {};
}

void WriteSave(const std::filesystem::path& folder, const PreferenceValues& values) {
    // All values go in as the changes of a single write.
    SaveFile(folder).Write({values.begin(), values.end()});
}

PreferenceValues ReadSave(const std::filesystem::path& folder) {
    return SaveFile(folder).Read();
}
