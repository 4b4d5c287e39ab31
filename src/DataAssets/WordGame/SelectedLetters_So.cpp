/*
 * Describes the type with no fields, leaving the letter list out.
 */
#include "DataAssets/WordGame/SelectedLetters_So.h"

#include "Engine/Assets/Describe.h"

DESCRIBE(SelectedLetters_So, SharedAsset) {}
