/*
 * Leaves the first-frame update check to QuoralUtils, which builds the link and handles a failed
 * opening.
 */
#include "GamePlay/Shared/QuoralIntent/GeneralManager_QuoralCheckUpdate.h"

#include "Engine/Assets/Describe.h"
#include "GamePlay/Shared/QuoralIntent/QuoralUtils.h"

DESCRIBE(GeneralManager_QuoralCheckUpdate, Component) {}

void GeneralManager_QuoralCheckUpdate::OnFirstFrame() {
    QuoralUtils::CheckForUpdate();
}
