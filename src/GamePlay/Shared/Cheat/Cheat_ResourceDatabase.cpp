/*
 * Takes an amount from a resource only after the store has confirmed that there is enough.
 */
#include "GamePlay/Shared/Cheat/Cheat_ResourceDatabase.h"

#include "Engine/Assets/Describe.h"

DESCRIBE(Cheat_ResourceDatabase, Component) {
    FIELDS(playerResources);
    // Until Init has run, GetAll gives an empty list.
    OPERATIONS(Init);
}

void Cheat_ResourceDatabase::Remove(const Kind& kind, int amount) {
    if (playerResources->IsValidToDecrease(kind, amount, true))
        playerResources->DecreaseAmount(kind, amount);
}
