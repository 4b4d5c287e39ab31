#pragma once

#include <filesystem>

#include "bench/Figure.h"

// Measures the whole game once, on the fully built village: its frames, its panels, its launch and its memory. The
// folder is for the save, and must not hold one yet.
Figures RunTrials(const std::filesystem::path& dataDir);
