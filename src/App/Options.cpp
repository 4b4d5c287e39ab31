/*
 * Turns the command line into Options. ParseGameOptions sets the defaults, declares the options
 * and hands over to ParseCommandLine, which gives no value when the game should go on and an exit
 * status when it should not. Bad values are thrown as CLI::ValidationError, so they end up in the
 * same one-line report as a mistyped option.
 */
#include "App/Options.h"

#include <iostream>
#include <random>

#include <CLI/CLI.hpp>

#include "Engine/Assets/Codec.h"
#include "Engine/Assets/ContentFiles.h"
#include "Engine/Services/LinkOpener.h"

// developmentMode and version are not listed: the --dev flag sets the one and Launch the other.
BOOST_DESCRIBE_STRUCT(LaunchSettings, (), (checkUrl, packageId, storeHost, analyticsAppToken, analyticsEventTokens))

namespace {

glm::ivec2 ParseSize(const std::string& text) {
    std::istringstream stream(text);
    glm::ivec2 size{};
    char times = 0;
    stream >> size.x >> times >> size.y;
    // 540x960 reads as 540, x and 960 and ends the text. 540x960px fails because text is left
    // over, and 50x960 because clamping turns 50 into 100.
    if (!stream || !stream.eof() || times != 'x' || size != glm::clamp(size, 100, 8192))
        throw CLI::ValidationError("--size", "expected WIDTHxHEIGHT, each from 100 to 8192, such as 540x960");
    return size;
}

// A ContentError is rethrown as a ValidationError; otherwise it would pass by the handlers in
// ParseCommandLine.
void ReadSettings(const std::string& file, LaunchSettings& settings) {
    try {
        const Node node = Node::Parse(ReadFile(file), file);
        Codec<LaunchSettings>::Read(node, settings, {});
        // The store's web page opens in the browser.
        if (!IsHttpsAddress(settings.storeHost))
            node["storeHost"].Fail("expected an https address, such as https://store.example.com");
    } catch (const ContentError& error) {
        throw CLI::ValidationError("--settings", error.what());
    }
}

// A relative or empty XDG_DATA_HOME is ignored. Without HOME the folder falls under the current
// directory.
std::filesystem::path DefaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/')
        return std::filesystem::path(xdg) / "verdmoor";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / ".local/share/verdmoor";
}

} // namespace

// The parser keeps references into options, so options must still exist when the command line is
// parsed.
void AddCommonOptions(CLI::App& parser, Options& options) {
    parser.add_option("--data-dir", options.launch.dataDir, "Where the save is kept")->type_name("DIR");
    parser
        .add_option_function<std::string>(
            "--size", [&](const std::string& text) { options.windowSize = ParseSize(text); }, "The window's size")
        ->type_name("WxH");
    parser.add_flag("--dev", options.launch.settings.developmentMode, "Development mode and the cheat panel");
}

std::optional<int> ParseCommandLine(CLI::App& parser, int argc, char** argv) {
    try {
        parser.parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::Success& request) {
        // Success is itself a ParseError, so it has to be caught first, or a request for help
        // would be reported as an error.
        return parser.exit(request);
    } catch (const CLI::ParseError& error) {
        std::cerr << parser.get_name() << ": " << error.what() << '\n';
        return 2;
    }
}

std::optional<int> ParseGameOptions(int argc, char** argv, Options& options) {
    // Set before parsing, so that --data-dir can replace it.
    options.launch.dataDir = DefaultDataDir();
    options.launch.seed = std::random_device()();

    CLI::App parser("Verdmoor: bring a Persian village back to life.", "verdmoor");
    AddCommonOptions(parser, options);
    parser
        .add_option_function<std::string>(
            "--settings", [&](const std::string& file) { ReadSettings(file, options.launch.settings); },
            "YAML with checkUrl, packageId, storeHost, analyticsAppToken or analyticsEventTokens")
        ->type_name("FILE")
        ->check(CLI::ExistingFile.description(""));
    parser.add_flag("--offline", options.launch.offline, "Answer the connectivity check here, and only log links");
    parser.set_version_flag("--version", "Verdmoor " VERDMOOR_VERSION);
    return ParseCommandLine(parser, argc, argv);
}
