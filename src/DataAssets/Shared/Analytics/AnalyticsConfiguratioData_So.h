#pragma once

#include "Engine/Prelude.h"
#include "Engine/Services/AnalyticsClients.h"

// How the game is set up with the attribution service.
class AnalyticsConfiguratioData_So : public Asset {
public:
    // A secret, so it comes from the launch's settings and not from content. Never log it.
    std::string AdTrace_AppToken;
    AttributionClient::Environment AdTrace_Environment = AttributionClient::Environment::Sandbox;

    void OnLoaded() override;
};
