/*
 * Registers the component, which has no fields to set.
 */
#include "GamePlay/BaseBuilding/Map/SnapMovementOnGrid.h"

#include "Engine/Assets/Describe.h"

DESCRIBE(SnapMovementOnGrid, Component) {}
