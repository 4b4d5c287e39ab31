/*
 * Keeps a stack of clean-ups and runs them newest first.
 */
#include "Engine/Core/Service.h"

#include <vector>

namespace {
std::vector<std::function<void()>> cleanUps;
}

void AtEndOfRun(std::function<void()> cleanUp) {
    cleanUps.push_back(std::move(cleanUp));
}

void EndRun() {
    while (!cleanUps.empty()) {
        const auto cleanUp = std::move(cleanUps.back());
        // Popped before the call, so a clean-up may register another.
        cleanUps.pop_back();
        cleanUp();
    }
}
