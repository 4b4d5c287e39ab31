#pragma once

#include <cstdint>
#include <cstdlib>

// How hard the robustness tests try. VERDMOOR_LONG=1 chooses their long form, and VERDMOOR_SEED=N other dice.
namespace Effort {

inline int Choose(int shortForm, int longForm) {
    return std::getenv("VERDMOOR_LONG") ? longForm : shortForm;
}

inline std::uint32_t Seed() {
    const char* seed = std::getenv("VERDMOOR_SEED");
    return seed ? static_cast<std::uint32_t>(std::strtoul(seed, nullptr, 10)) : 1;
}

} // namespace Effort
