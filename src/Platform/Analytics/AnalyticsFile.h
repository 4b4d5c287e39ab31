#pragma once

#include <filesystem>

#include "Engine/Services/AnalyticsClients.h"

// Where a desktop analytics client puts its events, one JSON line each:
//
//     {"time":"2026-01-01T12:00:00Z","event":"tutorial_step","parameters":{"step_index":3}}
//
// When the file would outgrow its capacity, the older half of it goes.
class AnalyticsFile {
public:
    explicit AnalyticsFile(std::filesystem::path path, std::size_t capacity = 1 << 20)
        : path(std::move(path)), capacity(capacity) {}

    // Makes the file and its folder where they are missing. Throws when it cannot be written.
    void Open();
    bool IsOpen() const { return open; }
    void SetCollecting(bool isCollecting) { collecting = isCollecting; }

    // Does nothing unless it is open and collecting. Throws when the line cannot be written.
    void Append(const std::string& event, const TypedParameters& parameters);

private:
    void MakeRoomFor(std::size_t bytes) const;
    void Write(std::string_view text) const;

    std::filesystem::path path;
    std::size_t capacity;
    bool open = false;
    bool collecting = false;
};
