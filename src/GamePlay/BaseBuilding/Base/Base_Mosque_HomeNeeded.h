#pragma once

#include "Engine/Prelude.h"

class BaseMosque_So;

// Marks its base as the mosque, and says how many homes the upgrade of this level needs.
class Base_Mosque_HomeNeeded : public Component {
public:
    int homeNeeded = 0;
    Ref<BaseMosque_So> baseMosque_So;

protected:
    void OnEnabled() override;
};
