/*
 * Sends each message to the capturing sink if there is one, otherwise to a logger on standard
 * error that is made at first use. Each Capture keeps the sink it displaced and puts it back, so
 * nested ones must end in reverse order.
 */
#include "Engine/Core/Log.h"

#include <utility>

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace Log {
namespace {

Capture::Sink capturing;

spdlog::logger& Console() {
    static spdlog::logger console = [] {
        spdlog::logger logger("", std::make_shared<spdlog::sinks::stderr_color_sink_st>());
        logger.set_pattern("%T.%e %^%L%$ %v");
        return logger;
    }();
    return console;
}

} // namespace

void Write(Level level, std::string_view message) {
    // Indexed by Level, so the order must match that enum.
    constexpr spdlog::level::level_enum levels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    if (capturing)
        capturing(level, message);
    else
        Console().log(levels[static_cast<int>(level)], message);
}

void SetEnabled(bool enabled) {
    Console().set_level(enabled ? spdlog::level::info : spdlog::level::off);
}

Capture::Capture(Sink sink) : previous(std::exchange(capturing, std::move(sink))) {}

Capture::~Capture() {
    capturing = std::move(previous);
}

} // namespace Log
