/*
 * Holds the built village to limits on allocations and draw calls. The constructor replaces the
 * function that plays a frame, so the frames a test runs feed the two counters, which the tests
 * read after a stretch of play.
 */
#include <gtest/gtest.h>

#include "Engine/Ui/Renderer.h"
#include "bench/Allocations.h"
#include "playtest/Playtest.h"
#include "playtest/VillageTour.h"

namespace {

// The fully built village, with the geometry of every frame made and counted.
struct FrameBudget : testing::Test {
    FrameBudget() {
        // Set before Begin, so that the frames it plays count too.
        play.playFrame = [this](Runtime& game) {
            const std::size_t before = AllocationCount();
            game.Frame([] { Service<Renderer>().Build(); });
            allocations += AllocationCount() - before;
            mostDrawCalls = std::max(mostDrawCalls, Service<Renderer>().DrawCalls());
        };
        VillageTour::Begin(play);
    }

    Playtest play;
    std::size_t allocations = 0;
    int mostDrawCalls = 0;
};

TEST_F(FrameBudget, AnIdleFrameAllocatesNothing) {
    // Setting up must have allocated something, or the counter would not be working; the exchange
    // also clears it for the idle frames.
    ASSERT_GT(std::exchange(allocations, 0), 0);
    play.Wait(20);
    EXPECT_EQ(allocations, 0);
}

TEST_F(FrameBudget, NoFrameTakesMoreThan30DrawCalls) {
    const auto mostWhile = [&](const std::function<void()>& playing) {
        mostDrawCalls = 0;
        playing();
        return mostDrawCalls;
    };
    play.Pinch(0.1f);
    EXPECT_LE(mostWhile([&] { VillageTour::Pan(play); }), 30);
    for (const VillageTour::Stop& stop : VillageTour::Stops()) {
        play.Run(stop.approach);
        EXPECT_LE(mostWhile([&] { stop.open(play); }), 30) << stop.panel;
        play.Run(stop.leave);
    }
    EXPECT_LE(mostWhile([&] { VillageTour::VisitWordGame(play); }), 30);
}

} // namespace
