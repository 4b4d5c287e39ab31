/*
 * Gathers references to slots, and measures or shortens waits against the UTC clock.
 */
#include "GamePlay/BaseBuilding/Base/ResourceMaker/SlotConfig.h"

float ProducingResources::RemainingTime() const {
    return SecondsUntil(FinishTimeUtc);
}

void AppendSlots(std::vector<Ref<SlotConfig>>& all, SlotList& slots) {
    for (SlotConfig& slot : slots)
        all.emplace_back(&slot);
}

void LimitWait(DateTime& finishTimeUtc, float wholeSeconds) {
    // With 60 seconds allowed, a finish 300 seconds away moves to 60, while one 20 away stays.
    finishTimeUtc = std::min(finishTimeUtc, Time::UtcNow().AddSeconds(wholeSeconds));
}

float SecondsUntil(DateTime utc) {
    return std::max(0.0f, static_cast<float>(ToSeconds(utc - Time::UtcNow())));
}
