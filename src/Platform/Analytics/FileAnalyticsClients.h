/*
 * Puts three analytics interfaces on top of AnalyticsFile, which differ mainly in how they are
 * started and how permission reaches them. A client drops its events until its file is open and
 * collecting is switched on, and those two may come in either order.
 */
#pragma once

#include "Platform/Analytics/AnalyticsFile.h"

// The analytics clients of a desktop. Each writes a file of its own in the given folder; nothing leaves the machine.

class FileAttributionClient : public AttributionClient {
public:
    explicit FileAttributionClient(const std::filesystem::path& folder) : file(folder / "attribution.jsonl") {}

    void Start(const Configuration&) override { file.Open(); }
    // Collecting starts switched off, so Track writes nothing before the first call with true.
    void SetTracking(bool enabled) override { file.SetCollecting(enabled); }
    void Track(const std::string& eventToken, const TextParameters& parameters) override;

private:
    AnalyticsFile file;
};

class FileMobileAnalyticsClient : public MobileAnalyticsClient {
public:
    explicit FileMobileAnalyticsClient(const std::filesystem::path& folder) : file(folder / "mobile.jsonl") {}

    // All that it depends on is its file.
    Task<DependencyStatus> CheckAndFixDependencies() override;
    // True only once CheckAndFixDependencies has opened the file, since nothing else here opens
    // it.
    bool OpenDefaultApp() override { return file.IsOpen(); }
    void SetCollectionEnabled(bool enabled) override { file.SetCollecting(enabled); }
    void LogEvent(const std::string& name, const TypedParameters& parameters) override {
        file.Append(name, parameters);
    }

private:
    AnalyticsFile file;
};

class FileEngineAnalyticsClient : public EngineAnalyticsClient {
public:
    explicit FileEngineAnalyticsClient(const std::filesystem::path& folder) : file(folder / "engine.jsonl") {}

    Task<> StartServices() override;
    // Only Granted switches collecting on; any other value switches it off, even after an earlier
    // grant.
    void SetConsent(Consent consent) override { file.SetCollecting(consent.analytics == Intent::Granted); }
    void Record(const std::string& name, const TypedParameters& parameters) override { file.Append(name, parameters); }

private:
    AnalyticsFile file;
};
