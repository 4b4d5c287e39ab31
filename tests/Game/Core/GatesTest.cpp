/*
 * Checks the two gates that start-up waits for: the notice that the player accepts and the check
 * for an internet connection. Each gate is awaited as a Task, so the tests watch whether it is
 * still running while frames pass. The notice gate must let the game go on after any failure. The
 * internet gate must do the opposite and hold the game until a request is answered, behind a panel
 * if there is one and by repeated checks if there is none.
 */
#include <thread>

#include "CoreTest.h"
#include "Engine/Services/Application.h"
#include "Engine/Services/LaunchSettings.h"
#include "GamePlay/Shared/GeneralManagers/GeneralManager_InProductionNotice.h"
#include "GamePlay/Shared/GeneralManagers/GeneralManager_InternetCheck.h"
#include "Platform/Network/CurlNetwork.h"
#include "Support/LoopbackServer.h"

namespace {

using NoticeGate = GeneralManager_InProductionNotice;
using InternetGate = GeneralManager_InternetCheck;
using enum LoopbackServer::Answer;

using NoticeGateTest = CoreTest;

TEST_F(NoticeGateTest, EveryFailureLetsStartUpGoOnWithoutSavingTheAcceptance) {
    // Each row breaks another step: no address, a panel that cannot be made, a panel without a
    // button, and a good panel that is given no time to load.
    const struct {
        const char* panel;
        float timeout;
        const char* logged;
    } cases[] = {{"", 10, "no address"},
                 {"Gone", 10, "InstantiateAsync returned null."},
                 {"PanelWithoutButton", 10, "No active button"},
                 {"NoticePanel", 0, "PANEL LOAD TIMEOUT"}};
    for (const auto& failure : cases) {
        SCOPED_TRACE(failure.logged);
        const auto gate = Make<NoticeGate>([&](NoticeGate& made) {
            made.panel_AssetReference = {failure.panel};
            made.loadTimeoutSeconds = failure.timeout;
        });
        const Task<> agreed = gate->Agreed();
        play.Frames(3);
        EXPECT_FALSE(agreed.IsRunning());
        EXPECT_TRUE(Mentions(log.errors, failure.logged));
        EXPECT_TRUE(gate->Owner().Children().empty());
        // Going on after a failure is not consent, so nothing may be stored and the next start
        // asks again.
        EXPECT_FALSE(Prefs().HasKey("InProductionNotice"));
        // The gate stays for a while after it has let go and then removes itself, which empties
        // the Ref.
        play.Wait(5.1);
        EXPECT_FALSE(gate);
    }
}

// The real HTTP client against a server on this device.
struct InternetGateTest : CoreTest {
    // The game is already running here, but no gate exists yet, so the first check already uses
    // this network and address.
    InternetGateTest() {
        Provide<Network>(network);
        Service<LaunchSettings>().checkUrl = server.Url();
    }
    // The members of this struct are destroyed before play, which belongs to the base. The game
    // has to quit first, while the network and the server that it uses still exist.
    ~InternetGateTest() override { play.Quit(); }

    void StartWaiting(const std::string& panel = "ConnectivityPanel") {
        gate = Make<InternetGate>([&](InternetGate& made) {
            made.assetReference = {panel};
            // Short, so that a server which never answers counts as a failure soon.
            made.realInternetCheckTimeout = 0.2f;
        });
        waiting = gate->WaitForInternetAsync();
    }

    // The server keeps to the wall clock, so the frames must take their time.
    bool Eventually(const std::function<bool()>& condition) {
        // The comma runs the sleep first and then gives the condition as the result.
        return play.WaitFor([&] { return std::this_thread::sleep_for(std::chrono::milliseconds(3)), condition(); });
    }
    bool Passes() {
        return Eventually([&] { return !waiting.IsRunning(); });
    }
    bool ShowsPanel() {
        const bool shown = Eventually([] { return static_cast<bool>(Scene::FindNamed("TryAgain")); });
        // Lets the panel finish arriving before the caller taps on it.
        play.Wait(0.5);
        return shown;
    }

    LoopbackServer server;
    CurlNetwork network;
    Ref<InternetGate> gate;
    Task<> waiting;
};

TEST_F(InternetGateTest, OneAnsweredRequestPassesWithoutAPanel) {
    StartWaiting();
    ASSERT_TRUE(Passes());
    EXPECT_TRUE(gate->Owner().Children().empty());
    ASSERT_EQ(server.Requests().size(), 1u);
    EXPECT_TRUE(server.Requests()[0].starts_with("HEAD "));
}

TEST_F(InternetGateTest, EveryFailureWaitsBehindThePanelUntilARetrySucceeds) {
    for (const auto failure : {NotFound, Refuse, Never}) {
        SCOPED_TRACE(static_cast<int>(failure));
        server.Become(failure);
        StartWaiting();
        ASSERT_TRUE(ShowsPanel());

        server.Become(Ok);
        // The server answers again by now, and 11 seconds is longer than two rounds of the
        // five-second check that runs without a panel. Only the tap may end the wait.
        play.Wait(11);
        EXPECT_TRUE(waiting.IsRunning()) << "it must not retry by itself";

        play.Tap("TryAgain");
        ASSERT_TRUE(Passes());
        // The button must be gone before the next round, or ShowsPanel would take the old one for
        // the new.
        play.Run("wait 0.1\nexpect hidden TryAgain");
    }
}

TEST_F(InternetGateTest, AFailedRetryKeepsThePanelAndTheOtherButtonQuits) {
    server.Become(NotFound);
    StartWaiting();
    ASSERT_TRUE(ShowsPanel());
    play.Tap("CloseGame");
    EXPECT_FALSE(Service<Application>().IsQuitting()) << "a tap as the panel arrives must not end the game";

    const Task<> retry = gate->OnTryAgainClickedPublic();
    // Pressed again while the first retry is still under way. Two requests in all are the check at
    // the start and a single retry.
    gate->OnTryAgainClickedPublic();
    ASSERT_TRUE(Eventually([&] { return !retry.IsRunning(); }));
    EXPECT_EQ(server.Requests().size(), 2u) << "a press during a check must not start another";
    EXPECT_TRUE(waiting.IsRunning());

    // Some time later the same button that was ignored at first does end the game.
    play.Wait(1.5);
    play.Tap("CloseGame");
    EXPECT_TRUE(!play.IsRunning() || Service<Application>().IsQuitting());
}

TEST_F(InternetGateTest, WithoutAWorkingPanelItChecksEveryFiveSeconds) {
    for (const char* panel : {"Gone", "PanelWithoutButton"}) {
        SCOPED_TRACE(panel);
        // Otherwise the message of the first round would satisfy the wait of the second.
        log.errors.clear();
        server.Become(NotFound);
        StartWaiting(panel);
        ASSERT_TRUE(Eventually([&] { return Mentions(log.errors, "InternetCheck panel failed to instantiate!"); }));
        const std::size_t requests = server.Requests().size();
        server.Become(Ok);
        // Just short of the next check at five seconds: no request may have gone out, although the
        // server would now answer. Passes then waits for that check.
        play.Wait(4.8);
        EXPECT_LE(server.Requests().size(), requests);
        EXPECT_TRUE(waiting.IsRunning());
        EXPECT_TRUE(Passes());
    }
}

TEST_F(InternetGateTest, WithoutAConnectionNothingIsSentAndAllWaitersShareOnePanel) {
    // Only the question of reachability is changed. A request sent in spite of it would still
    // arrive at the server and show up in its list.
    struct Unplugged : CurlNetwork {
        bool IsReachable(const std::string&) const override { return false; }
    } unplugged;
    Provide<Network>(unplugged);
    StartWaiting();
    const Task<> second = gate->WaitForInternetAsync();
    EXPECT_TRUE(ShowsPanel());
    EXPECT_EQ(gate->Owner().Children().size(), 1u);
    EXPECT_TRUE(server.Requests().empty());

    // The working network returns before the tap, and before the local one goes out of scope. One
    // successful retry must release both waiters.
    Provide<Network>(network);
    play.Tap("TryAgain");
    EXPECT_TRUE(Passes());
    EXPECT_FALSE(second.IsRunning());
}

TEST_F(InternetGateTest, AMalformedAddressCountsAsOffline) {
    Service<LaunchSettings>().checkUrl = "not an address";
    StartWaiting();
    EXPECT_TRUE(ShowsPanel());
}

} // namespace
