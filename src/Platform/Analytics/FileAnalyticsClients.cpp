/*
 * Opens the clients' files and turns the attribution client's text parameters into typed ones, so
 * that all events share one line format.
 */
#include "Platform/Analytics/FileAnalyticsClients.h"

#include "Engine/Core/Log.h"

void FileAttributionClient::Track(const std::string& eventToken, const TextParameters& parameters) {
    TypedParameters typed;
    for (const auto& [name, text] : parameters)
        typed.push_back({name, text});
    file.Append(eventToken, typed);
}

Task<MobileAnalyticsClient::DependencyStatus> FileMobileAnalyticsClient::CheckAndFixDependencies() {
    try {
        file.Open();
        co_return DependencyStatus::Available;
    } catch (const std::runtime_error& error) {
        Log::Warning("The mobile analytics client has no file: {}", error.what());
        co_return DependencyStatus::UnavailableOther;
    }
}

Task<> FileEngineAnalyticsClient::StartServices() {
    file.Open();
    co_return;
}
