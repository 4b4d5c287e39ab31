/*
 * Appends events to a file as JSON lines. Append builds the whole line first, lets MakeRoomFor
 * drop old lines if it would not fit, and then writes it.
 */
#include "Platform/Analytics/AnalyticsFile.h"

#include <fstream>

#include "Engine/Core/Time.h"
#include "Engine/Services/Json.h"
#include "Platform/WholeFile.h"

namespace {

std::string LineFor(const std::string& event, const TypedParameters& parameters) {
    JsonValue::Object members;
    for (const auto& [name, value] : parameters)
        members.push_back({name, std::visit([](const auto& typed) { return Detail::ToJsonValue(typed); }, value)});
    const JsonValue line{JsonValue::Object{{"time", {Time::UtcNow().Format("%Y-%m-%dT%H:%M:%SZ")}},
                                           {"event", {event}},
                                           {"parameters", {std::move(members)}}}};
    return line.Dump() + '\n';
}

// As many whole lines from the end as fit.
std::string_view LastLines(std::string_view text, std::size_t bytes) {
    if (text.size() <= bytes)
        return text;
    // The search starts one byte before the part to keep, so a line that begins exactly there
    // stays whole. For "ab\ncd\n" and 3 bytes it starts at 2, finds the newline and keeps "cd\n".
    const std::size_t lineEnd = text.find('\n', text.size() - bytes - 1);
    return text.substr(lineEnd == text.npos ? text.size() : lineEnd + 1);
}

} // namespace

void AnalyticsFile::Open() {
    std::filesystem::create_directories(path.parent_path());
    // Appending nothing creates the file without harming what it holds, and throws when it cannot
    // be opened, so open stays false.
    Write("");
    open = true;
}

void AnalyticsFile::Append(const std::string& event, const TypedParameters& parameters) {
    if (!open || !collecting)
        return;
    const std::string line = LineFor(event, parameters);
    MakeRoomFor(line.size());
    Write(line);
}

void AnalyticsFile::MakeRoomFor(std::size_t bytes) const {
    std::error_code missing;
    const auto size = std::filesystem::file_size(path, missing);
    // Cutting to half leaves room for later lines, so the file is not rewritten for each event. A
    // file with no readable size is left to Write.
    if (!missing && size + bytes > capacity)
        ReplaceWholeFile(path, LastLines(ReadWholeFile(path).value_or(""), capacity / 2));
}

void AnalyticsFile::Write(std::string_view text) const {
    if (!(std::ofstream(path, std::ios::app) << text << std::flush))
        throw std::runtime_error("cannot write " + path.string());
}
