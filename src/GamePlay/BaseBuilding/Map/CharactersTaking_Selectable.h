#pragma once

#include "Engine/Prelude.h"

// Marks the place where the villagers chat, for the scripted camera move.
class CharactersTaking_Selectable : public Component {};
