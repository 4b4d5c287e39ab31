/*
 * Builds the services of one run from its options and registers each with Provide, so that they
 * are in place before the caller opens the first scene. The offline flag picks the network and the
 * link opener.
 */
#include "App/Launch.h"

#include "Engine/Services/LoggingLinkOpener.h"
#include "Engine/Services/OfflineNetwork.h"
#include "Platform/Desktop/DesktopLinkOpener.h"
#include "Platform/Network/CurlNetwork.h"

namespace {

template <class Interface, class Offline, class Real>
std::unique_ptr<Interface> Choose(bool offline) {
    if (offline)
        return std::make_unique<Offline>();
    return std::make_unique<Real>();
}

} // namespace

// Members are built in the order the header declares them, not the order written here. The options
// come first because every later path and flag is read from them, launchOptions having been moved
// from.
Launch::Launch(ContentFiles& content, Clock& clock, LaunchOptions launchOptions)
    : options(std::move(launchOptions)), saveFile(options.dataDir), preferences(saveFile),
      network(Choose<Network, OfflineNetwork, CurlNetwork>(options.offline)),
      links(Choose<LinkOpener, LoggingLinkOpener, DesktopLinkOpener>(options.offline)),
      attribution(options.dataDir / "analytics"), mobileAnalytics(options.dataDir / "analytics"),
      engineAnalytics(options.dataDir / "analytics"),
      notifications(options.dataDir / "notifications.json", options.notificationDisplay),
      runtime(content, clock, options.seed) {
    // Replaces any version that the caller passed in.
    options.settings.version = VERDMOOR_VERSION;
    Provide<LaunchSettings>(options.settings);
    Provide<Preferences>(preferences);
    Provide<Network>(*network);
    Provide<LinkOpener>(*links);
    Provide<AttributionClient>(attribution);
    Provide<MobileAnalyticsClient>(mobileAnalytics);
    Provide<EngineAnalyticsClient>(engineAnalytics);
    Provide<LocalNotifications>(notifications);
}
