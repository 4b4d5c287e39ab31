#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Nothing when the file cannot be read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file);

// In one step: a reader, or the next launch after a crash, finds the old text or the new. Throws when it cannot.
void ReplaceWholeFile(const std::filesystem::path& file, std::string_view text);
