/*
 * Measures from the command line either the whole game against its limits or, with --engine, the
 * engine alone. The exit code is 0 on success, 1 for a missed limit or an exception, and 2 for an
 * argument it cannot use.
 */
#include <iostream>

#include <unistd.h>

#include <benchmark/benchmark.h>

#include "Engine/Core/Log.h"
#include "bench/Trials.h"
#include "playtest/TemporaryFolder.h"

namespace {

constexpr const char* usage =
    R"(bench [RUNS]            the whole game against its limits: the middle of RUNS runs (3); fails when one is missed
bench --engine [...]    the engine's own benchmarks, with Google Benchmark's options
)";

int MeasureEngine(int argc, char** argv) {
    // Takes the options it knows out of argv. --engine stays behind, which does no harm because
    // leftovers are not checked.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}

int MeasureGame(int runCount) {
    const Log::Capture log([](Log::Level level, std::string_view message) {
        if (level == Log::Level::Error)
            std::cerr << message << '\n';
    });
    std::vector<Figures> runs;
    for (int run = 1; run <= runCount; ++run) {
        std::cerr << "Run " << run << " of " << runCount << '\n';
        // Made anew for each run, so that no run finds the save of the one before.
        const TemporaryFolder dataDir;
        runs.push_back(RunTrials(dataDir.Path()));
    }
    const Figures figures = Middle(runs);
    Print(figures);
    return std::ranges::all_of(figures, &Figure::Holds) ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    try {
        const std::string first = argc > 1 ? argv[1] : "3";
        if (first == "--engine")
            return MeasureEngine(argc, argv);
        // atoi gives 0 for text that is no number, so "abc" ends at the usage just as "0" and "-2"
        // do.
        if (const int runCount = std::atoi(first.c_str()); runCount > 0)
            return MeasureGame(runCount);
        std::cerr << usage;
        return 2;
    } catch (const std::exception& error) {
        std::cerr << "bench: " << error.what() << '\n';
        return 1;
    }
}
