#pragma once

#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include "Platform/Window.h"
#include "bench/Allocations.h"

struct OffscreenWindow : Window {
    static constexpr glm::ivec2 size{540, 960};

    OffscreenWindow() : Window({.size = size, .offscreen = true}) {}

    // Waits until the frame's pixels have really been drawn.
    void Finish() { glFinish(); }
};

// Times a frame once it is warm, and reports how often it allocates.
template <class Frame>
void Measure(benchmark::State& state, const Frame& frame) {
    for (int warmUp = 0; warmUp < 3; ++warmUp)
        frame();
    const std::size_t before = AllocationCount();
    for ([[maybe_unused]] auto iteration : state)
        frame();
    const auto allocations = static_cast<double>(AllocationCount() - before);
    state.counters["allocations"] = {allocations, benchmark::Counter::kAvgIterations};
}
