/*
 * Registers the type without content fields; its keys are gathered at run time.
 */
#include "DataAssets/Shared/SoCommand/SoCommand_AdressableToLoadingIntegration.h"

#include "Engine/Assets/Describe.h"

DESCRIBE(SoCommand_AdressableToLoadingIntegration, SharedAsset) {}
