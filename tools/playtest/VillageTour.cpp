/*
 * Puts the tour together from small play scripts, strings of newline-separated commands that
 * Playtest carries out. A stop splits its way into an approach script, the one touch that opens
 * the panel and a script that leads back, so a caller can time the touch apart from the rest.
 * Begin goes first, because the stops count on the village it leaves behind, and a stop's leave
 * script has to run before the next approach.
 */
#include "playtest/VillageTour.h"

#include "DataAssets/BaseBuilding/Dialogue/DialougeSettings_BaseClass.h"
#include "DataAssets/BaseBuilding/Dialogue/SharedDilogueSettings.h"
#include "Engine/Assets/AssetLibrary.h"
#include "playtest/Playtest.h"

namespace VillageTour {
namespace {

const std::string close = "tap Close \n wait 1 \n";

// Ends in a newline, so that calls can be chained and another command can follow directly.
std::string Tap(const std::string& name) {
    return "tap " + name + "\n wait 1.2 \n";
}

auto Opens(const std::string& touched, const std::string& shown) {
    // Captures the names by value, since the function is kept in a Stop and runs long after the
    // arguments are gone.
    return [=](Playtest& play) { play.Run(Tap(touched) + "expect visible " + shown); };
}

// Fits a base whose panel opens at a single touch. Reaching it belongs to the approach, which
// keeps the map's movement out of the opening.
Stop OfBase(const std::string& panel, const std::string& touched, const std::string& shown) {
    return {panel, "reach " + touched, Opens(touched, shown), close};
}

void OpenDialogue(Playtest& play) {
    // Queues the dialogue directly, so this stop opens without a touch.
    Shared<SharedDilogueSettings>()->Enqueue(Assets().Find<DialougeSettings_BaseClass>("Dialogue_LeakingRoof"));
    play.Run("until Speech \n wait 1");
}

} // namespace

void Begin(Playtest& play) {
    play.Run(R"(
        include built-village.inc
        include start.inc
        reach Plot_1
        tap Plot_1
        wait 1.2
        drag Product_Cotton Plot_1 Plot_2 Plot_3 Plot_4 Plot_5 Plot_6 Plot_7 Plot_8 Plot_9
        expect visible Plot_9/Crop
        tap Close
        wait 3
        reach Storeroom
        wait 3
    )");
}

void Pan(Playtest& play) {
    // Starts in the centre of a square 800 wide, passes its four corners and returns to 540, 1000.
    play.Drag({{540, 1000}, {140, 1400}, {940, 1400}, {940, 600}, {140, 600}, {540, 1000}});
}

std::vector<Stop> Stops() {
    const std::string selectHome = "reach Home1_3 \n" + Tap("Home1_3");
    const std::string openSlots = selectHome + Tap("OpenDecorations");
    // A home has no button that lets go of it, and the mosque has.
    const std::string leaveHome = close + "reach Mosque_5 \n" + Tap("Mosque_5") + close;
    // Where a panel lies deeper, the approach makes the earlier touches: Selling opens the
    // inventory first, which leaves just the touch on the box to open.
    return {
        {"Tasks", "", Opens("TasksButton", "TasksPageView"), close},
        {"Inventory", "", Opens("InventoryButton", "InventoryBox"), close},
        {"Selling", Tap("InventoryButton"), Opens("InventoryBox", "SellNumber"), Tap("Sell") + close},
        {"Shop", "", Opens("ShopButton", "ShopPageView"), close},
        {"Word game page", "", Opens("WordGameButton", "PlayWordGame"), close},
        {"Settings", "", Opens("SettingsButton", "EffectsRow"), close},
        OfBase("Mosque", "Mosque_5", "UpgradeMosquePanel"),
        OfBase("Farm", "Plot_1", "Product_Wheat"),
        OfBase("Garage", "Garage_3", "Product_Brick"),
        OfBase("Carpentry", "Carpentry_3", "Product_WoodPlank"),
        OfBase("Bakery", "Bakery_3", "Product_Bread"),
        OfBase("Pens", "Sheep_1", "Product_Wool"),
        OfBase("Weaver", "Weaver_3", "Product_Yarn"),
        {"Decoration slots", selectHome, Opens("OpenDecorations", "SlotButton"), leaveHome},
        {"Decorations", openSlots, Opens("SlotButton[0]", "DecorationButton"), leaveHome},
        {"Collection", openSlots, Opens("OpenCollection", "CollectionButton"), leaveHome},
        {"Dialogue", "", OpenDialogue,
         "include page.inc \n include page.inc \n include page.inc \n include page.inc \n expect hidden Speech"},
    };
}

void VisitWordGame(Playtest& play) {
    play.Run(Tap("WordGameButton") + Tap("PlayWordGame") +
             "until WheelLetter \n wait 2 \n tap ExitWordGame \n include resume.inc");
}

} // namespace VillageTour
