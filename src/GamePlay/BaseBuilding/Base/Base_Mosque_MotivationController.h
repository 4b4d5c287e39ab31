#pragma once

#include "Engine/Prelude.h"

class BaseMosque_So;
class PlayerResources_SO;

// Publishes the mosque's level and the motivation figures that come with it.
class Base_Mosque_MotivationController : public Component {
public:
    int MaxAmount = 0;
    // Seconds for one point to refill.
    int increaseMotivationTime = 0;
    Ref<PlayerResources_SO> playerResources_SO;
    Ref<BaseMosque_So> baseMosque_So;

protected:
    void OnCreated() override;
    void OnEnabled() override;
};
