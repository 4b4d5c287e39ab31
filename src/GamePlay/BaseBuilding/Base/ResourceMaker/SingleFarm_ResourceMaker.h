#pragma once

#include "GamePlay/BaseBuilding/Base/ResourceMaker/Base_ResourceMaker_Farm.h"
#include "GamePlay/BaseBuilding/Ui/ResourceMaker/ProductDropTarget.h"

class SoCommand_BaseSelected;
class SoCommand_Player;
class SpriteRenderer;
class Ui_ResourceMakerSkipButton;
struct GrowSprite;

// One plot. A seed dragged over it is planted; a tap harvests a ripe crop, or offers to skip a growing one.
class SingleFarm_ResourceMaker : public ProductDropTarget, public PressHandler {
public:
    Ref<Base_ResourceMaker_Farm> base_ResourceMaker_Farm;
    Ref<Ui_ResourceMakerSkipButton> skipButton;
    // Shown while it holds a crop.
    std::vector<Ref<GameObject>> products;
    Ref<SpriteRenderer> image_product;
    Ref<SoCommand_BaseSelected> soCommand_BaseSelected;
    Ref<SoCommand_Player> soCommand_Player;

    FarmConfig Config;

    // Selects the farm, once a frame: one tap reaches a plot both as its click and through the tap selection.
    void Interact();
    void RefreshAfterLoad();
    bool TryStartProductionFromDrag(const Ui_ResourceToMake_Drag& dragItem, bool showNotEnoughAlert);
    void SkipProduction();
    // From 0 to 1; 0 while nothing grows.
    float GetProgress() const;
    // The crop, which it shows while it holds one.
    void ShowAllProducts();
    void HideAllProducts();

    bool Offer(const Ui_ResourceToMake_Drag& dragItem, bool showNotEnoughAlert) override {
        return TryStartProductionFromDrag(dragItem, showNotEnoughAlert);
    }
    void OnPointerClick(const PointerEvent& event) override;

protected:
    void OnCreated() override;

private:
    // Joins its farm.
    void Initialize();
    bool IsBaseSelected() const;
    void HideSkipButton();
    void HideSiblingSkipButtons();
    void RestartGrowthDisplay();
    Routine GrowProducts();
    void UpdateGrowthSprite(float progress);
    // Null for a bare plot, or a crop without pictures.
    const GrowSprite* GetGrowSpriteData() const;

    Routine growRoutine;
    // The growth stage shown last; -1 for none, so that the next is drawn.
    int currentSpriteIndex = -1;
    std::int64_t selectedInFrame = -1;
};
