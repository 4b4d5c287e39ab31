#pragma once

#include <cstddef>
#include <cstdint>

// The run's one source of chance.
namespace Random {

void Seed(std::uint32_t seed);

// Both ends included.
float Range(float from, float to);

// From 0 to count - 1.
std::size_t Index(std::size_t count);

} // namespace Random
