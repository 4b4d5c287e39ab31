#pragma once

#include <cstddef>
#include <cstdint>

// Asks the memory for the lines that hold count Ts from first, and goes on without waiting. A walk that follows a chain
// of pointers for each of many things waits for every link in turn; asking for one link of every chain before following
// any lets the memory fetch the links side by side. A wrong address costs nothing but the asking.
template <class T>
void Prefetch(const T* first, std::size_t count = 1) {
    constexpr std::uintptr_t line = 64;
    const auto from = reinterpret_cast<std::uintptr_t>(first);
    for (std::uintptr_t address = from & ~(line - 1); address < from + sizeof(T) * count; address += line)
        __builtin_prefetch(reinterpret_cast<const void*>(address)); // NOLINT(performance-no-int-to-ptr)
}
