/*
 * Plays one script from the command line. The options are read first, then the log is captured,
 * and the game runs the script from a file or standard input before it quits. An exception on the
 * way ends as one line on standard error and exit code 1.
 */
#include <fstream>
#include <iostream>

#include <CLI/CLI.hpp>

#include "Engine/Core/Log.h"
#include "Platform/AssetFolder.h"
#include "playtest/Playtest.h"
#include "playtest/Script.h"

namespace {

int Main(int argc, char** argv) {
    Options options;
    std::optional<std::uint32_t> shuffleSeed;
    std::string script;
    bool verbose = false;

    CLI::App parser("Plays Verdmoor from a script; see docs/playtest.md.", "playtest");
    AddCommonOptions(parser, options);
    parser.add_option("--shuffle", shuffleSeed, "Reorder the components' frame steps")->type_name("SEED");
    parser.add_flag("--verbose", verbose, "Show the whole log, not only warnings and errors");
    parser.add_option("SCRIPT", script, "A file, or - for standard input")->required();
    if (const auto status = ParseCommandLine(parser, argc, argv))
        return *status;

    std::ifstream file(script);
    // For "-" the failed opening of a file by that name does not matter, as standard input is read
    // instead.
    if (script != "-" && !file)
        throw std::runtime_error("cannot read " + script);
    // Declared before the game, so that it also covers the game's construction and destruction.
    const Log::Capture log([&](Log::Level level, std::string_view message) {
        if (verbose || level != Log::Level::Info)
            std::cerr << message << '\n';
    });

    Playtest game(options);
    game.shuffleSeed = shuffleSeed;
    RunScript(game, script == "-" ? std::cin : file, script, AssetFolder() / "test-scripts");
    game.Quit();
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    try {
        return Main(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << "playtest: " << error.what() << '\n';
        return 1;
    }
}
