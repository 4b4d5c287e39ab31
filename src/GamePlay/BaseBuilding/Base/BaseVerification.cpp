/*
 * Passes its base name and level to the shared AllBase_So and returns the answer unchanged.
 */
#include "GamePlay/BaseBuilding/Base/BaseVerification.h"

#include "DataAssets/BaseBuilding/Base/AllBase_So.h"
#include "Engine/Assets/Describe.h"

DESCRIBE(BaseVerification, Component) {
    FIELDS(allBase_So, BaseName, BaseLevel);
}

bool BaseVerification::IsValidation() const {
    return allBase_So->HasReached(BaseName, BaseLevel);
}
