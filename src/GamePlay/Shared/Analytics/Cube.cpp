/*
 * Sends one fixed event without parameters straight to the attribution client.
 */
#include "GamePlay/Shared/Analytics/Cube.h"

#include "Engine/Assets/Describe.h"
#include "Engine/Services/AnalyticsClients.h"

DESCRIBE(Cube, Component) {}

void Cube::OnFirstFrame() {
    Service<AttributionClient>().Track("fp3rmy", {});
}
