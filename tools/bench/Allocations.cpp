/*
 * Replaces the global new and delete with malloc and free, counting allocations per thread, so a
 * reader compares two counts taken on the same thread.
 */
#include "bench/Allocations.h"

#include <cstdlib>
#include <new>

namespace {
thread_local std::size_t count = 0;
}

std::size_t AllocationCount() {
    return count;
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    ++count;
    // malloc may answer a zero size with null, which would pass for a failure.
    return std::malloc(size ? size : 1);
}

void* operator new(std::size_t size) {
    if (void* memory = operator new(size, std::nothrow))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
