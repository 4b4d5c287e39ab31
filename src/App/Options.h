#pragma once

#include <optional>

#include <glm/vec2.hpp>

#include "App/Launch.h"

namespace CLI {
class App;
}

struct Options {
    LaunchOptions launch;
    glm::ivec2 windowSize{540, 960};
};

// --data-dir, --size and --dev, which the game and playtest share.
void AddCommonOptions(CLI::App& parser, Options& options);

// Gives the exit status when there is nothing more to do: help was shown, or one line about a bad option.
std::optional<int> ParseCommandLine(CLI::App& parser, int argc, char** argv);

// The same for the game's own command line.
std::optional<int> ParseGameOptions(int argc, char** argv, Options& options);
