#pragma once

#include <string>
#include <variant>
#include <vector>

#include <boost/describe.hpp>

#include "Engine/Core/Task.h"

// The clients of the three analytics services. Each drops its events until it has been started and collection has been
// switched on, and any of their operations may throw.

template <class Value>
struct AnalyticsParameter {
    std::string name;
    Value value;
};

using TextParameters = std::vector<AnalyticsParameter<std::string>>;
using TypedParameters = std::vector<AnalyticsParameter<std::variant<int, float, std::string>>>;

// The attribution service, which knows an event by the token that it has issued for it.
class AttributionClient {
public:
    enum class Environment { Sandbox, Production };
    BOOST_DESCRIBE_NESTED_ENUM(Environment, Sandbox, Production)
    enum class LogLevel { Verbose, Debug, Info, Warn, Error, Assert, Suppress };

    struct Configuration {
        // A secret: never log it.
        std::string appToken;
        Environment environment;
        bool allowSuppressLogLevel;
        LogLevel logLevel;
        bool sendInBackground;
        bool eventBuffering;
        bool launchDeferredDeeplink;
    };

    virtual ~AttributionClient() = default;

    virtual void Start(const Configuration& configuration) = 0;
    virtual void SetTracking(bool enabled) = 0;
    virtual void Track(const std::string& eventToken, const TextParameters& parameters) = 0;
};

// The mobile analytics service.
class MobileAnalyticsClient {
public:
    enum class DependencyStatus { Available, UnavailableMissing, UnavailablePermission, UnavailableOther };
    BOOST_DESCRIBE_NESTED_ENUM(DependencyStatus, Available, UnavailableMissing, UnavailablePermission, UnavailableOther)

    virtual ~MobileAnalyticsClient() = default;

    virtual Task<DependencyStatus> CheckAndFixDependencies() = 0;
    // Gets the default app instance, which starts the client. False when there is none.
    virtual bool OpenDefaultApp() = 0;
    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void LogEvent(const std::string& name, const TypedParameters& parameters) = 0;
};

// The analytics of the engine's own online services.
class EngineAnalyticsClient {
public:
    enum class Intent { Unspecified, Granted, Denied };

    struct Consent {
        Intent advertising = Intent::Unspecified;
        Intent analytics = Intent::Unspecified;
    };

    virtual ~EngineAnalyticsClient() = default;

    virtual Task<> StartServices() = 0;
    virtual void SetConsent(Consent consent) = 0;
    virtual void Record(const std::string& name, const TypedParameters& parameters) = 0;
};
