/*
 * Decides once, on the first frame, whether to make the cheat canvas; setting the flag later has
 * no effect.
 */
#include "GamePlay/Shared/Cheat/Generalmanager_Cheat.h"

#include "Engine/Assets/Describe.h"
#include "Engine/Services/LaunchSettings.h"

DESCRIBE(Generalmanager_Cheat, Component) {
    FIELDS(IsCheatActive, CheatCanvasPrefab);
}

void Generalmanager_Cheat::OnFirstFrame() {
    if (IsCheatActive || Service<LaunchSettings>().developmentMode)
        Instantiate(CheatCanvasPrefab, &Owner());
}
