/*
 * Measures frames on the steady clock and accumulates scaled and real time in one State per run.
 * BeginFrame advances these values once a frame, and the getters only read them.
 */
#include "Engine/Core/Time.h"

#include "Engine/Core/Clock.h"
#include "Engine/Core/Service.h"

namespace Time {
namespace {

constexpr double longestFrame = 1.0 / 3;

struct State {
    Ticks lastFrame = Service<Clock>().Steady();
    double delta = 0, realDelta = 0;
    double elapsed = 0, realElapsed = 0;
    std::int64_t frameCount = 0;
    float scale = 1;
};

} // namespace

DateTime UtcNow() {
    return Service<Clock>().UtcNow();
}

DateTime LocalNow() {
    const DateTime now = UtcNow();
    return now + Service<Clock>().UtcOffset(now);
}

float Delta() {
    return static_cast<float>(Service<State>().delta);
}

float RealDelta() {
    return static_cast<float>(Service<State>().realDelta);
}

double Elapsed() {
    return Service<State>().elapsed;
}

double RealElapsed() {
    return Service<State>().realElapsed;
}

std::int64_t FrameCount() {
    return Service<State>().frameCount;
}

float Scale() {
    return Service<State>().scale;
}

void SetScale(float scale) {
    Service<State>().scale = scale;
}

void BeginFrame() {
    auto& state = Service<State>();
    const Ticks now = Service<Clock>().Steady();
    // The exchange stores now for the next frame and yields the previous reading. After a stall of
    // 2 s at scale 0.5, realDelta is 1/3 and delta 1/6; the excess is dropped, not carried over.
    state.realDelta = std::min(ToSeconds(now - std::exchange(state.lastFrame, now)), longestFrame);
    state.delta = state.realDelta * state.scale;
    state.realElapsed += state.realDelta;
    state.elapsed += state.delta;
    ++state.frameCount;
}

void SkipToNow() {
    // The next BeginFrame measures from here, so the time before it is never counted.
    Service<State>().lastFrame = Service<Clock>().Steady();
}

} // namespace Time
