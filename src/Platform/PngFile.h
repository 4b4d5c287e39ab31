#pragma once

#include <filesystem>

#include "Engine/Render/GraphicsDevice.h"

// Throws when the file cannot be written.
void WritePng(const Picture& picture, const std::filesystem::path& file);
