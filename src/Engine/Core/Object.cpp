/*
 * Counts an unhandled error, keeps its text as the latest and logs it, named after its culprit if
 * that still exists.
 */
#include "Engine/Core/Object.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Service.h"

void ReportError(const Ref<Object>& culprit, const std::exception& error) {
    auto& caught = Service<CaughtErrors>();
    ++caught.count;
    caught.last = culprit ? fmt::format("{}: {}", culprit->DebugName(), error.what()) : error.what();
    Log::Error("{}", caught.last);
}
