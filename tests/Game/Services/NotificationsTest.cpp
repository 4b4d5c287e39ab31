/*
 * Plays the village on a test clock and checks which local notifications are pending, when they
 * are due and which were displayed. A single production notice stands for all running work, so
 * planting, skipping and collecting move it or take it away; the daily reminder has its own id.
 * TimeOf looks into the desktop service's pending entries, while shown gathers what was displayed.
 */
#include <gtest/gtest.h>

#include "Engine/Core/Time.h"
#include "playtest/Playtest.h"

using namespace std::chrono_literals;

namespace {

constexpr int daily = 900001;
constexpr int production = 900002;

// In Tehran, where it is 15:30 as the game starts.
struct VillageNotifications : testing::Test {
    VillageNotifications() {
        play.clock.utcOffset = 3h + 30min;
        play.options.launch.notificationDisplay = [this](const Notification& due) { shown.push_back(due); };
        play.Run("include production.inc \n set WordGameLevel 2");
    }

    // Empty when nothing with this id is pending, so tests also use it as a yes or no. The cast
    // throws if another kind of service is provided.
    static std::optional<DateTime> TimeOf(int id) {
        for (const auto& entry : dynamic_cast<DesktopNotifications&>(Service<LocalNotifications>()).Entries())
            if (entry.notification.id == id)
                return DateTime{entry.localTicks};
        return std::nullopt;
    }

    static double SecondsToNotice() { return ToSeconds(TimeOf(production).value() - Time::LocalNow()); }

    // Declared before the play, and so destroyed after it, because the display callback writes
    // into it.
    std::vector<Notification> shown;
    Playtest play;
};

TEST_F(VillageNotifications, TheNoticeFollowsPlantingSkippingCollectingAndTheWordGame) {
    play.Run("include start.inc");
    EXPECT_FALSE(TimeOf(production));

    play.Run("tap Plot_1 \n wait 1.2 \n drag Product_Wheat Plot_1");
    EXPECT_NEAR(SecondsToNotice(), 20, 0.5);
    const auto wheatReady = TimeOf(production);
    play.Run("wait 0.4 \n drag Product_Alfalfa Plot_2");
    // The notice waits for the last crop: alfalfa with 30 seconds pushes it past the wheat.
    // Skipping the alfalfa brings back exactly the wheat's moment.
    EXPECT_NEAR(SecondsToNotice(), 30, 0.5);

    play.Run("wait 0.4 \n tap Plot_2 \n wait 0.4 \n tap Plot_2/Overlay/Skip \n wait 0.4");
    EXPECT_EQ(TimeOf(production), wheatReady);

    // The ids that the first plot and the first workshop slot once had.
    for (const int id : {4819416, 2035833876})
        Service<LocalNotifications>().Schedule({id}, "old", Time::LocalNow() + 1h, LocalNotifications::Repeat::Never);
    play.Run("tap Plot_2 \n expect pref Alfalfa 1");
    EXPECT_EQ(TimeOf(production), wheatReady);
    EXPECT_FALSE(TimeOf(4819416) || TimeOf(2035833876));

    play.Run("tap FarmPanel/Close \n wait 0.6 \n tap WordGameButton \n wait 0.5 \n tap PlayWordGame");
    play.Run("until WheelLetter \n wait 2");
    EXPECT_FALSE(TimeOf(production));
    play.Run("tap ExitWordGame \n include resume.inc");
    EXPECT_EQ(TimeOf(production), wheatReady);
    play.Run("restart 0 \n include resume.inc");
    EXPECT_EQ(TimeOf(production), wheatReady);
    EXPECT_TRUE(shown.empty());

    play.Run("away 20");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, "محصول‌ها آماده‌اند");
    EXPECT_EQ(shown[0].data, "AllProductionsCompleted");
    EXPECT_FALSE(TimeOf(production));
}

TEST_F(VillageNotifications, ACarCountsOnlyWhileItRuns) {
    play.Run("set Garage \"Garage_1\" \n include start.inc \n reach Garage \n tap Garage \n wait 1.2");
    play.Run("drag Product_Brick Slot_1 \n wait 0.2");
    EXPECT_FALSE(TimeOf(production));
    play.Run("tap Column_1/Start");
    EXPECT_NEAR(SecondsToNotice(), 30, 0.5);
    play.Run("wait 0.3 \n tap Column_1/Skip");
    EXPECT_FALSE(TimeOf(production));
    EXPECT_TRUE(shown.empty());
}

TEST_F(VillageNotifications, TheDailyReminderComesAtThreeLocalTimeAndIsRenewedOnReturn) {
    play.Run("include start.inc");
    // The game starts at 15:30, when today's 15:00 is already past, so the first reminder falls on
    // the next day.
    EXPECT_EQ(TimeOf(daily).value().Format("%F %T"), "2026-01-02 15:00:00");
    // With the first reminder cancelled, the one displayed later must have been scheduled anew
    // around the short absence.
    Service<LocalNotifications>().Cancel(daily);
    play.Run("away 1 \n away 86400");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, "سری به روستایت بزن");
    EXPECT_EQ(TimeOf(daily).value().Format("%F %T"), "2026-01-03 15:00:00");
}

TEST_F(VillageNotifications, NothingIsScheduledWithoutPermission) {
    struct Refused : DesktopNotifications {
        using DesktopNotifications::DesktopNotifications;
        Task<Permission> RequestPermission() override { co_return Permission::Denied; }
    } refused(play.options.launch.dataDir / "refused.json", {});
    play.onLaunch = [&] { Provide<LocalNotifications>(refused); };
    play.Run("include start.inc \n tap Plot_1 \n wait 1.2 \n drag Product_Wheat Plot_1 \n away 1");
    EXPECT_TRUE(refused.Entries().empty());
    // The refusing service is local to this test while the play belongs to the fixture, so the
    // game has to end before the service goes out of scope.
    play.Quit();
}

} // namespace
