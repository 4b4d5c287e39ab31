/*
 * Answers whether a provider may call its client, and logs a refused operation under the
 * provider's name.
 */
#include "DataAssets/Shared/Analytics/IAnalyticsProvider.h"

#include "Engine/Core/Log.h"

bool IAnalyticsProvider::MayRun(std::string_view operation) const {
    if (!started)
        Log::Warning("[Analytics][{}] {} skipped: provider is not initialized.", Name(), operation);
    return started;
}
