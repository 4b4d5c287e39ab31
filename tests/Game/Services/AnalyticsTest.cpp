/*
 * Plays the game, or drives its recorder and session counter directly, and compares what three
 * analytics clients write. Each client has a file of JSON lines under the launch's data directory;
 * EventsOf reads one back and Digest masks what varies with the pace. The Recorder tests decide
 * when start-up ends, which client fails and whether consent stands. The Sessions tests build new
 * session states on the same saved preferences while a test clock moves, so they show what
 * survives a restart.
 */
#include <fstream>
#include <regex>

#include "../Core/CoreTest.h"
#include "DataAssets/Shared/Analytics/SoCommand_AnalyticsRecorder.h"
#include "DataAssets/Shared/Analytics/VantorAnalytics.h"
#include "GamePlay/BaseBuilding/Base/Base_DataContainer.h"
#include "GamePlay/Shared/Analytics/GeneralManager_AnalyticsInitialize.h"
#include "Platform/SystemClock.h"

using namespace std::chrono_literals;

namespace {

using Lines = std::vector<std::string>;

std::filesystem::path FileOf(const Playtest& play, const std::string& client) {
    return play.options.launch.dataDir / "analytics" / (client + ".jsonl");
}

// Each as `event {parameters}`, with the parameters as the file has them.
Lines EventsOf(const Playtest& play, const std::string& client) {
    // The last group is greedy and runs to the line's final brace, so the braces of the parameters
    // stay whole. A line of another shape passes through unchanged and then fails the comparison.
    static const std::regex form(R"re(\{"time":"[^"]+","event":"(\w+)","parameters":(.*)\})re");
    Lines events;
    std::ifstream file(FileOf(play, client));
    for (std::string line; std::getline(file, line);)
        events.push_back(std::regex_replace(line, form, "$1 $2"));
    return events;
}

// Leaves out what depends on the pace of the screens: durations and the number of selections become #, and the farm,
// which every touch on a plot selects anew, is listed once.
std::string Digest(const Lines& events) {
    // The first digit must be 1 to 9, so a duration of zero stays visible and fails the test.
    // Digits stop at the decimal point: 12.0 becomes #.0. The quote before Number keeps
    // levelNumber out, whose value has to be compared.
    static const std::regex paced(R"re(((seconds|Time|_time|SelectedNumber|selected_number|"Number)":"?)[1-9]\d*)re");
    std::string digest = "\n";
    for (const std::string& event : events)
        if (!event.ends_with(R"("Farm"})") || !digest.ends_with(event + '\n'))
            digest += std::regex_replace(event, paced, "$1#") + '\n';
    return digest;
}

// The first wait gives a dialogue time to open; without it the loop could find no speech and
// return at once. The limit of sixty taps, 42 seconds of waiting, keeps a dialogue that does not
// close from hanging the test.
void HearOutDialogues(Playtest& play) {
    play.Wait(0.6);
    for (int taps = 0; taps < 60 && Sight::FindVisible("Speech"); ++taps)
        play.Run("tap Speech \n wait 0.7");
}

TEST(Analytics, OnePlayReportsAllTenEventsToEachServiceInItsOwnTerms) {
    std::string log;
    // Collects lines of every level, from before the launch on. The string is declared first, so
    // it still exists when the play logs while being destroyed.
    const Log::Capture capture([&](Log::Level, std::string_view line) { log += line; });
    Playtest play;
    play.options.launch.settings.analyticsAppToken = "s3cret";
    play.Run(R"(
        set InitialResourcePack 1
        set Coin 900
        set Gem 10
        set Motivation 20
        set WoodPlank 9
        set Mosque "Mosque_2"
        set WordGameLevel 2
        set PlayersTask_Progression {"activeBigs":[{"bigName":"Big_Homecoming","currentSmallIndex":3}]}
        include start.inc)");
    HearOutDialogues(play);
    play.Run(R"(
        away 60
        away 60
        reach Plot_1
        tap Plot_1
        wait 1.2
        drag Product_Wheat Plot_1
        wait 0.4
        tap Plot_1
        wait 0.4
        tap Plot_1/Overlay/Skip
        wait 0.4
        tap FarmPanel/Close
        wait 0.6
        tap WordGameButton
        wait 0.5
        tap PlayWordGame
        until WheelLetter
        wait 2
        drag WheelLetter[1] WheelLetter[2] WheelLetter[0]
        drag WheelLetter[2] WheelLetter[0]
        drag WheelLetter[0] WheelLetter[2] WheelLetter[1]
        wait 2.4
        tap LeaveWordGame
        include resume.inc)");
    HearOutDialogues(play);
    play.Run("reach Garage_0 \n tap Garage_0 \n wait 1.2 \n tap Build \n wait 1");
    HearOutDialogues(play);
    play.Run("tap 60 1600 \n wait 1 \n tap TasksButton \n wait 0.6 \n tap Button_Claim \n wait 1.2");
    // The one session end stands before the first selection in the lists below, so it comes from
    // the absences, and quitting adds no second one. The absences open no new session either.
    play.Quit();

    EXPECT_EQ(Digest(EventsOf(play, "attribution")), R"(
tq7nvb {"session_number":"1","daily_session_number":"1","days_since_install":"0","local_hour":"12","day_of_week":"4"}
nc9wrk {"duration_seconds":"#","session_number":"1","daily_session_number":"1","days_since_install":"0"}
dv6gzm {"BaseName":"Farm"}
zh7cxv {"resourceName":"Wheat"}
vf8tsn {"Level":"3"}
jy4pxh {"levelNumber":"3","gameplayTime":"#","hasWonGame":"True","totalExtraWord":"1","percentOfCompletedExtraWord":"100"}
dv6gzm {"BaseName":"Garage"}
wb5nqt {"upgradeBase":"Garage"}
mz5kcy {"Name":"Big_Homecoming"}
sk2yfj {"SelectedNumber":"#"}
xw3jdf {"Index":"8"}
)");
    EXPECT_EQ(Digest(EventsOf(play, "mobile")), R"(
game_opened {"session_number":1,"daily_session_number":1,"days_since_install":0,"local_hour":12,"day_of_week":4}
session_finished {"duration_seconds":#,"session_number":1,"daily_session_number":1,"days_since_install":0}
base_selected {"base_name":"Farm"}
skip_button {"resource_name":"Wheat"}
word_game_level_won {"level":3}
close_word_game {"level_number":3,"gameplay_time":#.0,"has_won_game":1,"total_extra_word":1,"percent_completed_extra_word":100.0}
base_selected {"base_name":"Garage"}
upgrade_base {"base_name":"Garage"}
big_completed {"big_name":"Big_Homecoming"}
number_of_base_selected {"selected_number":#}
tutorial_step {"step_index":8}
)");
    EXPECT_EQ(Digest(EventsOf(play, "engine")), R"(
BaseSelected {"BaseSelection":"Farm"}
SkipButton {"resourceName":"Wheat"}
PlayWordGameLevelWon {"Level":3}
BaseSelected {"BaseSelection":"Garage"}
UpgradeBase {"Upgrade":"Garage"}
BigCompleted {"Name":"Big_Homecoming"}
NumberOfBaseSelected {"Number":#}
TutorialIndex {"Index":8}
)");
    EXPECT_EQ(log.find("s3cret"), log.npos);

    // The tutorial's end is not reported again.
    play.Run("include resume.inc");
    play.Quit();
    // In the first play the tutorial line followed the count of selections, so a repeated one
    // would now be last. The count is 0 because this launch touched no base.
    EXPECT_EQ(EventsOf(play, "engine").back(), R"(NumberOfBaseSelected {"Number":0})");
}

struct Recorder : CoreTest {
    static Task<> StartUp() { return Make<GeneralManager_AnalyticsInitialize>()->InitializeAnalytics(); }

    Ref<SoCommand_AnalyticsRecorder> recorder = Shared<SoCommand_AnalyticsRecorder>();
};

// Start-up hangs on the signal until the test fires it, so events can be logged while it waits.
// Consent is kept for checking; events are dropped, as the mobile client's file is read instead.
struct SlowEngineClient : EngineAnalyticsClient {
    Task<> StartServices() override { return started; }
    void SetConsent(Consent given) override { consent = given; }
    void Record(const std::string&, const TypedParameters&) override {}

    Signal started;
    Consent consent;
};

// The base is gone before start-up goes on, so the name Farm in the file proves that the recorder
// took it when the event was logged, not when it was sent.
TEST_F(Recorder, ReportsWaitForTheStartUpInOrderAndOutliveTheirBase) {
    SlowEngineClient slow;
    Provide<EngineAnalyticsClient>(slow);
    const Task<> startUp = StartUp();
    const Ref<GameObject> object = MakePanel(false);
    const auto base = object->AddComponent<Base_DataContainer>();
    base->BaseName = "Farm";
    recorder->Log_BaseSelected(base);
    recorder->Log_UpgradeBase(base);
    recorder->Log_NumberOfBaseSelected();
    object->Destroy();
    play.Frames(2);
    ASSERT_FALSE(base);
    EXPECT_TRUE(startUp.IsRunning());
    EXPECT_FALSE(exists(FileOf(play, "mobile")));

    slow.started.Fire();
    const Lines events = EventsOf(play, "mobile");
    ASSERT_EQ(events.size(), 3u);
    EXPECT_TRUE(events[0].starts_with("game_opened"));
    EXPECT_EQ(events[1], R"(base_selected {"base_name":"Farm"})");
    EXPECT_EQ(events[2], R"(upgrade_base {"base_name":"Farm"})");
    EXPECT_EQ(slow.consent.analytics, EngineAnalyticsClient::Intent::Granted);
    EXPECT_EQ(slow.consent.advertising, EngineAnalyticsClient::Intent::Denied);
}

TEST_F(Recorder, AClientThatCannotStartOrWriteIsSkippedAlone) {
    create_directories(FileOf(play, "engine"));
    StartUp();
    // The client has its file once start-up is over, and no directory can be made where a file
    // lies, so the file goes first. The next write then fails.
    remove(FileOf(play, "attribution"));
    create_directories(FileOf(play, "attribution"));
    recorder->Log_PlayWordGameLevelWon(4);
    play.Frames(1);

    EXPECT_EQ(EventsOf(play, "mobile").back(), R"(word_game_level_won {"level":4})");
    EXPECT_TRUE(Mentions(log.errors, "[VantorAnalytics] Initialization failed; events will be skipped."));
    EXPECT_TRUE(Mentions(log.warnings, "[VantorAnalytics] PlayWordGameLevelWon skipped: initialization did not"));
    EXPECT_TRUE(Mentions(log.errors, "[AdTraceAnalytics] PlayWordGameLevelWon failed."));

    VantorAnalytics().TutorialStep(1);
    EXPECT_EQ(log.warnings.back(), "[Analytics][VantorAnalytics] TutorialStep skipped: provider is not initialized.");
}

// With all three providers unavailable, step 8 of 8 reaches nobody. The flag that marks the end as
// sent must then stay unset, or a later launch would leave the report out.
TEST_F(Recorder, WithNoProviderReadyTheTutorialsEndIsKeptForLater) {
    recorder->analyticsConfiguratioData_So = nullptr;
    create_directories(FileOf(play, "engine"));
    create_directories(FileOf(play, "mobile"));
    StartUp();
    recorder->Log_TutorialStepCompleted(8, 8);
    EXPECT_TRUE(Mentions(log.errors, "Missing configuration; provider disabled."));
    EXPECT_TRUE(Mentions(log.errors, "Firebase dependencies unavailable: UnavailableOther"));
    EXPECT_FALSE(Prefs().HasKey("HasTutorialCompletedSent"));
}

TEST_F(Recorder, SendsNothingTwiceOrWithoutConsentAndTakesTokensFromTheSettings) {
    Service<LaunchSettings>().analyticsEventTokens = {{"GameOpened", "opened"}, {"TutorialStep", "taught"}};
    StartUp();
    StartUp();
    for (const int step : {3, 3, 8, 8})
        recorder->Log_TutorialStepCompleted(step, 8);
    // From here on two layers refuse: the recorder drops the win with a warning, and the
    // attribution client writes nothing even when called past the recorder.
    recorder->SetAnalyticsConsent(false);
    recorder->Log_PlayWordGameLevelWon(1);
    EXPECT_EQ(log.warnings.back(), "[Analytics] PlayWordGameLevelWon skipped: consent has not been granted.");
    Service<AttributionClient>().Track("direct", {});

    const Lines events = EventsOf(play, "attribution");
    ASSERT_EQ(events.size(), 4u);
    EXPECT_TRUE(events[0].starts_with("opened"));
    EXPECT_EQ(events[2], R"(taught {"Index":"3"})");
    EXPECT_EQ(events[3], R"(taught {"Index":"8"})");
}

TEST(Analytics, TheCubeTracksItsOwnEvent) {
    Playtest play;
    play.onLaunch = [] {
        Service<AttributionClient>().Start({});
        Service<AttributionClient>().SetTracking(true);
    };
    play.Run("scene AttributionTrial \n wait 0.1");
    EXPECT_EQ(EventsOf(play, "attribution"), Lines{"fp3rmy {}"});
}

using Sessions = CoreTest;

TEST_F(Sessions, AreCountedAcrossRestartsByTehransCalendar) {
    // The zone is set just long enough to ask the system for Tehran's offset; tzset makes the C
    // library take up each change.
    setenv("TZ", "Asia/Tehran", 1);
    tzset();
    play.clock.utcOffset = SystemClock().UtcOffset(play.clock.utcNow);
    unsetenv("TZ");
    tzset();

    // Expected are the session, the session of the day, days since install, hour and weekday, with
    // Sunday as 0. With 3:30 added, 20:29 is 23:59 on Saturday the 7th and 20:30 is midnight: the
    // daily count returns to 1, one day has passed and the weekday is 0. The last launch lies
    // before the install date and gives 0 days, not a negative number.
    const std::pair<const char*, AnalyticsSessionData> launches[] = {
        {"2026-03-07 20:00", {1, 1, 0, 23, 6}}, {"2026-03-07 20:29", {2, 2, 0, 23, 6}},
        {"2026-03-07 20:30", {3, 1, 1, 0, 0}},  {"2026-03-08 00:01", {4, 2, 1, 3, 0}},
        {"2026-04-06 21:00", {5, 1, 31, 0, 2}}, {"2026-03-01 08:00", {6, 1, 0, 11, 0}}};
    for (const auto& [utc, expected] : launches) {
        play.clock.utcNow = *DateTime::Parse(utc, "%Y-%m-%d %H:%M");
        play.Restart();
        AnalyticsSessionState state;
        // One state counts one opening: the second call must return the same numbers, not the next
        // session.
        EXPECT_EQ(state.RegisterGameOpen(), expected) << utc;
        EXPECT_EQ(state.RegisterGameOpen(), expected) << utc;
    }
    EXPECT_EQ(Prefs().GetString("Analytics_InstallDate"), "2026-03-07");
}

TEST_F(Sessions, DamagedValuesStartAfresh) {
    for (const char* date : {"2025/12/01", "2025-12-1", "2025-02-30", "2025-12", ""}) {
        Prefs().SetString("Analytics_InstallDate", date);
        Prefs().SetString("Analytics_LastOpenDate", date);
        Prefs().SetInt("Analytics_SessionNumber", -5);
        EXPECT_EQ(AnalyticsSessionState().RegisterGameOpen(), (AnalyticsSessionData{1, 1, 0, 12, 4})) << date;
    }
    // At the largest int the number stays put; adding one would overflow.
    Prefs().SetInt("Analytics_SessionNumber", INT_MAX);
    EXPECT_EQ(AnalyticsSessionState().RegisterGameOpen().SessionNumber, INT_MAX);
}

TEST_F(Sessions, AreTimedInRealSecondsWithHalvesToEven) {
    // With game time stopped, the seconds can only come from the real clock. Quarters are exact in
    // binary, so 2 of them are exactly 0.5 and go to 0, 10 are 2.5 and go to 2, and 14 are 3.5 and
    // go to 4.
    Time::SetScale(0);
    AnalyticsSessionState state;
    for (const auto& [quarters, seconds] : {std::pair{2, 0}, {3, 1}, {10, 2}, {14, 4}}) {
        state.StartSessionTimer();
        for (int quarter = 0; quarter < quarters; ++quarter) {
            play.clock.Advance(250ms);
            play.Game().Frame();
        }
        EXPECT_EQ(state.EndSessionTimer(), seconds);
        // Ending uses up the timer, so a second end without a start gives 0.
        EXPECT_EQ(state.EndSessionTimer(), 0);
    }
}

} // namespace
