#include <gtest/gtest.h>

#include "Engine/Ui/Renderer.h"
#include "bench/Allocations.h"
#include "playtest/Playtest.h"
#include "playtest/VillageTour.h"

namespace {

// The fully built village, with the geometry of every frame made and counted.
struct FrameBudget : testing::Test {
    FrameBudget() {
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
    ASSERT_GT(std::exchange(allocations, 0), 0);
    play.Wait(20);
    EXPECT_EQ(allocations, 0);
}

TEST_F(FrameBudget, NoFrameTakesMoreThan30DrawCalls) {
    play.Pinch(0.1f);
    VillageTour::Pan(play);
    EXPECT_LE(std::exchange(mostDrawCalls, 0), 30) << "panning";
    for (const VillageTour::Stop& stop : VillageTour::Stops()) {
        SCOPED_TRACE(stop.panel);
        play.Run(stop.approach);
        stop.open(play);
        play.Run(stop.leave);
        std::cerr << stop.panel << " " << mostDrawCalls << "\n"; // DEBUG
        EXPECT_LE(std::exchange(mostDrawCalls, 0), 30);
    }
    VillageTour::VisitWordGame(play);
    EXPECT_LE(mostDrawCalls, 30) << "the word game";
}

} // namespace
