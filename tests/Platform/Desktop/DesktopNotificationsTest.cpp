/*
 * Checks when desktop notifications are shown, what outlives a restart and whether a real daemon
 * receives them. Launch builds a new DesktopNotifications over the same file, which plays the part
 * of a restart. ScheduleIn enters a notification relative to the local time; ShownAfter moves the
 * clock on, shows what is due and gives the ids. Launch also hands over display, so a test that
 * replaces display has to launch again.
 */
#include <fstream>

#include "Engine/Core/Time.h"
#include "Platform/Desktop/DesktopNotifications.h"
#include "Platform/Desktop/NotificationDaemon.h"
#include "Support/ChildProcess.h"
#include "Support/LogLines.h"
#include "Support/Stage.h"
#include "playtest/TemporaryFolder.h"

using namespace std::chrono_literals;

namespace {

using Repeat = LocalNotifications::Repeat;
using Ids = std::vector<int>;

// The local time starts at 15:30.
struct Notifications : Stage {
    Notifications() {
        clock.utcOffset = 3h + 30min;
        Launch();
    }

    void Launch() {
        // emplace destroys the old object before it builds the new one, so the two never use the
        // file at once.
        notifications.emplace(file, display);
        notifications->Initialize({}, {});
    }

    void ScheduleIn(Ticks span, int id, Repeat repeat = Repeat::Never) {
        notifications->Schedule({id, "عنوان", "متن"}, "channel", Time::LocalNow() + span, repeat);
    }

    Ids ShownAfter(Ticks span) {
        clock.Advance(span);
        notifications->ShowDue();
        // Empties shown as well, so the next call gives only what is new.
        return std::exchange(shown, {});
    }

    LogLines log;
    TemporaryFolder folder;
    std::filesystem::path file = folder.Path() / "notifications.json";
    Ids shown;
    DesktopNotifications::Display display = [this](const Notification& due) { shown.push_back(due.id); };
    std::optional<DesktopNotifications> notifications;
};

TEST_F(Notifications, AreShownOnceWhenDueUnlessReplacedOrCancelledInTime) {
    for (const int id : {1, 2, 3, 4})
        ScheduleIn(10s, id);
    // The same id replaces the earlier entry, which moves 2 from 10 to 20 seconds. Cancelling the
    // unknown 99 has no effect.
    ScheduleIn(20s, 2);
    notifications->Cancel(3);
    notifications->Cancel(99);
    EXPECT_EQ(ShownAfter(9s), Ids{});
    clock.Advance(1s);
    // Too late: 4 is due already, so it is still shown, although ShowDue has not run since.
    notifications->Cancel(4);
    EXPECT_EQ(ShownAfter(0s), (Ids{1, 4}));
    EXPECT_EQ(ShownAfter(48h), Ids{2});
    EXPECT_EQ(ShownAfter(48h), Ids{});
}

TEST_F(Notifications, ADailyTimeThatHasPassedFirstFiresTomorrowAndMissedDaysDoNotPileUp) {
    // Half an hour ago was 15:00, so the first showing is 23 hours and 30 minutes away.
    ScheduleIn(-30min, 1, Repeat::Daily);
    EXPECT_EQ(ShownAfter(23h + 29min), Ids{});
    EXPECT_EQ(ShownAfter(1min), Ids{1});
    // Three daily times pass in 73 hours but give one showing. It is then 16:00, so the next one
    // is 23 hours off, 22 and 1 below.
    EXPECT_EQ(ShownAfter(73h), Ids{1});
    EXPECT_EQ(ShownAfter(22h), Ids{});
    EXPECT_EQ(ShownAfter(1h), Ids{1});
}

TEST_F(Notifications, OutliveTheGameExceptWhatFellDueWhileItWasClosed) {
    ScheduleIn(1h, 1);
    ScheduleIn(1h, 2, Repeat::Daily);
    ScheduleIn(3h, 3);
    // 1 and 2 fall due in these two hours, before the new launch, and are not made up for. 3 comes
    // an hour later, and the daily 2 returns after 25 hours, 2 + 1 + 22.
    clock.Advance(2h);
    Launch();
    EXPECT_EQ(ShownAfter(0s), Ids{});
    EXPECT_EQ(ShownAfter(1h), Ids{3});
    EXPECT_EQ(ShownAfter(22h), Ids{2});
}

TEST_F(Notifications, ADamagedFileCountsAsEmptyAndAnUnwritableOneIsDoneWithout) {
    for (const char* text :
         {"", "[{\"daily\":tr", "{}", "[7]", R"([{"daily":true,"localTicks":-9223372036854775807}])"}) {
        // The stream closes with this statement, so Launch reads the whole text. The last text is
        // well-formed JSON, but its ticks lie next to the smallest 64-bit number, and it counts as
        // damaged too.
        std::ofstream(file) << text;
        Launch();
        EXPECT_TRUE(notifications->Entries().empty()) << text;
    }
    EXPECT_EQ(log.warnings.size(), 5u);

    // The folder doesn't exist, so nothing can be written; the notification is still shown from
    // memory.
    file = folder.Path() / "missing/notifications.json";
    Launch();
    ScheduleIn(1s, 1);
    EXPECT_EQ(ShownAfter(1s), Ids{1});
    EXPECT_FALSE(log.errors.empty());
}

TEST_F(Notifications, ReachARealDaemonOnAPrivateBusAndDoWithoutOne) {
    // This bus starts no services by itself.
    const std::string busFile = folder.Path() / "bus.conf";
    std::ofstream(busFile) << "<busconfig><listen>unix:dir=" << folder.Path().string() << R"(</listen>
        <policy context="default"><allow own="*"/><allow send_destination="*"/><allow receive_sender="*"/></policy>
        </busconfig>)";
    ChildProcess bus({"dbus-daemon", "--nofork", "--print-address", "--config-file", busFile});
    setenv("DBUS_SESSION_BUS_ADDRESS", bus.ReadUntil("\n").c_str(), 1);
    display = SendToNotificationDaemon;
    Launch();

    // No daemon is on the bus yet, so this one ends in a warning. The count must still be 1 after
    // the second.
    ScheduleIn(1s, 1);
    ShownAfter(1s);
    ASSERT_EQ(log.warnings.size(), 1u);

    const std::string daemonFile = folder.Path() / "dunstrc";
    std::ofstream(daemonFile) << "[global]\n";
    ChildProcess screen({"Xvfb", "-displayfd", "1", "-nolisten", "tcp"});
    ChildProcess daemon({"env", "-u", "WAYLAND_DISPLAY", "DISPLAY=:" + screen.ReadUntil("\n"), "dunst", "-print",
                         "-config", daemonFile});
    // Waits until the daemon has taken its name on the bus; a notification sent before that would
    // bring a second warning.
    ChildProcess({"sh", "-c", "gdbus wait --session --timeout 50 org.freedesktop.Notifications && echo up"})
        .ReadUntil("up");

    ScheduleIn(1s, 2);
    ShownAfter(1s);
    ASSERT_EQ(log.warnings.size(), 1u) << log.warnings.back();
    daemon.ReadUntil("appname: 'Verdmoor'");
    daemon.ReadUntil("summary: 'عنوان'");
    daemon.ReadUntil("body: 'متن'");
}

} // namespace
