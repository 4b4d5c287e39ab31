#pragma once

#include <filesystem>

// The folder `data` beside the running program: content, packed art, sound and fonts.
inline std::filesystem::path AssetFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "data";
}
