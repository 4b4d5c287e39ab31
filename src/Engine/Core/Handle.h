#pragma once

#include <memory>

template <auto release>
struct ReleaseWith {
    void operator()(auto* resource) const { release(resource); }
};

// Owns something that a C library made and gives it back with that library's function.
template <class T, auto release>
using Handle = std::unique_ptr<T, ReleaseWith<release>>;
