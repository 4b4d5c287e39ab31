#pragma once

#include "Engine/Prelude.h"

class BaseMosque_So;

// Counts its base as one of the homes that the mosque needs.
class Base_Home : public Component {
public:
    Ref<BaseMosque_So> baseMosque_So;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
};
