#pragma once

#include <functional>
#include <string>
#include <vector>

// One measurement, which holds when it is at most `limit` times its `base`.
struct Figure {
    std::string name, unit;
    double value = 0;
    // The floor of the same run, or 1 for what is judged as it stands.
    double base = 1;
    double limit = 0;

    double Ratio() const { return value / base; }
    bool Holds() const { return Ratio() <= limit; }
};

using Figures = std::vector<Figure>;

// Runs a trial in a child process, where nothing is warm yet and the peak memory is its own. Throws when it fails.
Figures InOwnProcess(const std::function<Figures()>& trial);

// Of several runs of the same trials, each figure from the run that gave it its middle ratio.
Figures Middle(const std::vector<Figures>& runs);

void Print(const Figures& figures);
