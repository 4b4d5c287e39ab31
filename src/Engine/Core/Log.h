#pragma once

#include <functional>
#include <string_view>

#include <fmt/format.h>

namespace Log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view message);

// The one switch for the console's output.
void SetEnabled(bool enabled);

// While it lives, every line goes to it instead of the console.
class Capture {
public:
    using Sink = std::function<void(Level, std::string_view)>;

    explicit Capture(Sink sink);
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;
    ~Capture();

private:
    Sink previous;
};

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

} // namespace Log
