#pragma once

#include <functional>

#include "Engine/Services/PreferenceStore.h"

// A save file in memory: what it holds is what the last flush left, which is all that a kill leaves behind.
class MemoryDisk : public PreferenceStore {
public:
    explicit MemoryDisk(PreferenceValues start = {}) : values(std::move(start)) {}

    PreferenceValues Read() override { return values; }
    void Write(const PreferenceChanges& changes) override {
        for (const auto& [key, change] : changes)
            if (change)
                values[key] = *change;
            else
                values.erase(key);
        if (onWrite)
            onWrite();
    }

    PreferenceValues values;
    // Heard after each flush.
    std::function<void()> onWrite;
};
