#pragma once

#include "playtest/Playtest.h"

// What a sensible player can do from wherever the game happens to be, by touch alone. Being stuck throws.

// A touch on its middle would reach it.
bool IsTouchable(const GameObject& object);

// One step each; false when the screen calls for none.
bool FollowTheGuide(Playtest& game);
bool SpellAWord(Playtest& game);

// Sits out the notice, the tutorial and the dialogues, leaves the word game and closes all panels.
void ReturnToVillage(Playtest& game);

// Opens each page of the dock, and sows and reaps an ear of wheat.
void ProvePlayable(Playtest& game);
