/*
 * Puts one common tag before the notification components' messages and sends them to the game's
 * log at three levels.
 */
#pragma once

#include "Engine/Prelude.h"

// The log of the notification components at and below its object.
class GeneralManager_MobileNotif_Log : public Component {
public:
    static constexpr std::string_view Tag = "[MobileNotif]";

    // The message is formatted first and then passed on as an argument, so braces inside a slot
    // key or a title are printed, not read as placeholders.
    template <class... Args>
    void Info(fmt::format_string<Args...> format, Args&&... args) const {
        Log::Info("{} {}", Tag, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    void Warning(fmt::format_string<Args...> format, Args&&... args) const {
        Log::Warning("{} {}", Tag, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    void Error(fmt::format_string<Args...> format, Args&&... args) const {
        Log::Error("{} {}", Tag, fmt::format(format, std::forward<Args>(args)...));
    }
};

// To the tick: 2026-01-01T12:00:00.0000000Z.
std::string RoundTripText(DateTime utc);
