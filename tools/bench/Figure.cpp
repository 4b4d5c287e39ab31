/*
 * Runs trials in child processes, then picks and prints their figures. A child writes its figures
 * as text into a memory file it shares with the parent, which parses them once the child has ended
 * with status 0. Middle reduces several runs to one set for Print.
 */
#include "bench/Figure.h"

#include <iomanip>
#include <iostream>
#include <sstream>

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fmt/format.h>

#include "Engine/Assets/ContentFiles.h"

namespace {

// Leaves by _exit, so the child neither returns into the parent's code nor runs its exit handlers.
[[noreturn]] void ReportAndExit(const std::function<Figures()>& trial, int file) {
    try {
        std::ostringstream report;
        for (const auto& [name, unit, value, base, limit] : trial())
            report << std::quoted(name) << std::quoted(unit) << value << ' ' << base << ' ' << limit << '\n';
        _exit(write(file, report.view().data(), report.view().size()) < 0);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        _exit(1);
    }
}

} // namespace

Figures InOwnProcess(const std::function<Figures()>& trial) {
    // Made before the fork, so that the child inherits the descriptor.
    const int file = memfd_create("figures", 0);
    const pid_t child = fork();
    if (child == 0)
        ReportAndExit(trial, file);
    if (int status = 0; child < 0 || waitpid(child, &status, 0) < 0 || status != 0)
        throw std::runtime_error("a trial has failed");

    // Opening by path starts at the beginning, while the descriptor's own offset, shared with the
    // child, stands where its write ended.
    std::istringstream report(ReadFile(fmt::format("/proc/self/fd/{}", file)));
    close(file);
    Figures figures;
    for (Figure one; report >> std::quoted(one.name) >> std::quoted(one.unit) >> one.value >> one.base >> one.limit;)
        figures.push_back(one);
    return figures;
}

// Needs at least one run, and the same figures in the same order in each, as they are matched by
// index.
Figures Middle(const std::vector<Figures>& runs) {
    Figures middle;
    for (std::size_t i = 0; i < runs.front().size(); ++i) {
        Figures takes;
        for (const Figures& run : runs)
            takes.push_back(run[i]);
        std::ranges::sort(takes, {}, &Figure::Ratio);
        // Ratios 0.9, 1.1 and 1.4 give index 1, so 1.1; an even number of runs gives the upper of
        // the two middle ones.
        middle.push_back(takes[takes.size() / 2]);
    }
    return middle;
}

void Print(const Figures& figures) {
    fmt::print("{:<46}{:>9}    {:>9}{:>8}{:>8}\n", "", "measured", "floor", "ratio", "limit");
    for (const Figure& figure : figures) {
        const std::string comparison =
            figure.base == 1 ? "" : fmt::format("{:9.2f}{:8.3f}", figure.base, figure.Ratio());
        fmt::print("{:<46}{:9.{}f} {:<3}{:17}{:8}  {}\n", figure.name, figure.value, figure.unit.empty() ? 0 : 2,
                   figure.unit, comparison, figure.limit, figure.Holds() ? "ok" : "MISSED");
    }
}
