#include "Engine/Core/Random.h"

#include <random>

#include "Engine/Core/Math.h"
#include "Engine/Core/Service.h"

// The standard distributions differ between libraries; the engine itself does not.
namespace Random {

void Seed(std::uint32_t seed) {
    Service<std::mt19937>().seed(seed);
}

float Range(float from, float to) {
    const double fraction = static_cast<double>(Service<std::mt19937>()()) / std::mt19937::max();
    return Lerp(from, to, static_cast<float>(fraction));
}

std::size_t Index(std::size_t count) {
    return static_cast<std::size_t>(static_cast<std::uint64_t>(Service<std::mt19937>()()) * count >> 32);
}

} // namespace Random
