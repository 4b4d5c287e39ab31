#pragma once

#include <array>
#include <filesystem>
#include <string_view>

#include "Engine/Services/PreferenceStore.h"

// How far a saved game has come.
enum class Progress { Empty, Early, Middle, Late };

inline constexpr std::array allProgress{Progress::Empty, Progress::Early, Progress::Middle, Progress::Late};

std::string_view NameOf(Progress progress);

// Its levels, goods and place in the story. The game adds its other keys as it runs.
PreferenceValues SaveAt(Progress progress);

// No game may be running in the folder.
void WriteSave(const std::filesystem::path& folder, const PreferenceValues& values);
PreferenceValues ReadSave(const std::filesystem::path& folder);
