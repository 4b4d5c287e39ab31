#pragma once

#include <string>
#include <vector>

#include "Engine/Core/Log.h"

// Collects the warnings and errors that are logged while it lives.
struct LogLines {
    std::vector<std::string> warnings;
    std::vector<std::string> errors;

    Log::Capture capture{[this](Log::Level level, std::string_view line) {
        if (level != Log::Level::Info)
            (level == Log::Level::Error ? errors : warnings).emplace_back(line);
    }};
};
