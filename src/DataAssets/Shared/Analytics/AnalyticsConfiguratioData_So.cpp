/*
 * Describes the environment as the asset's content field and sets the app token from the launch's
 * settings on loading.
 */
#include "DataAssets/Shared/Analytics/AnalyticsConfiguratioData_So.h"

#include "Engine/Assets/Describe.h"
#include "Engine/Services/LaunchSettings.h"

DESCRIBE(AnalyticsConfiguratioData_So, Asset) {
    FIELDS(AdTrace_Environment);
}

void AnalyticsConfiguratioData_So::OnLoaded() {
    AdTrace_AppToken = Service<LaunchSettings>().analyticsAppToken;
}
