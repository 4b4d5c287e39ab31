#pragma once

#include "GamePlay/BaseBuilding/Base/ResourceMaker/Base_ResourceMaker_Farm.h"

class SoCommand_BaseSelected;
class SoCommand_Player;
class SpriteRenderer;
class Ui_ResourceMakerSkipButton;

// One plot. A seed dragged onto it is planted; a tap harvests a ripe crop, or offers to skip a growing one.
class SingleFarm_ResourceMaker : public Component {
public:
    Ref<Base_ResourceMaker_Farm> base_ResourceMaker_Farm;
    Ref<Ui_ResourceMakerSkipButton> skipButton;
    // Shown while it holds a crop.
    std::vector<Ref<GameObject>> products;
    Ref<SpriteRenderer> image_product;
    Ref<SoCommand_BaseSelected> soCommand_BaseSelected;
    Ref<SoCommand_Player> soCommand_Player;

    FarmConfig Config;

    // Selects the farm.
    void Interact();
    void RefreshAfterLoad();
};
