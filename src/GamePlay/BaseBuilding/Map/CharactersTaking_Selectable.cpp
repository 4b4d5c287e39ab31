/*
 * Registers a marker component that has no fields of its own.
 */
#include "GamePlay/BaseBuilding/Map/CharactersTaking_Selectable.h"

#include "Engine/Assets/Describe.h"

DESCRIBE(CharactersTaking_Selectable, Component) {}
