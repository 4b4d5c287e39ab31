#pragma once

#include "GamePlay/BaseBuilding/Base/ResourceMaker/SlotConfig.h"

class Base_DataContainer;
class Base_ResourceMaker_Farm;
class Base_ResourceMaker_Garage;
class Base_ResourceMaker_Simple;
class Button;
class EnumSo_ResourceType;
class PlayerResources_SO;
class SoCommand_BaseSelected;
class SoCommand_Player;
class SoCommand_UiPanels;
class Ui_ResourceMakerInfo_Farm;
class Ui_ResourceMakerInfo_Simple;
class Ui_ResourceMakerInformation;
class Ui_ResourceMakerSlut;
class Ui_ResourceMaker_GarageColomn;
class Ui_ResourceMaker_PenNavigator;
struct Car;
struct PenConfig;

// Builds the production panel for the selected base: one of four sub-panels, with a card for each product and a widget
// for each slot.
class Ui_ResourceMaker_SpawnIcons : public Component {
public:
    Ref<PlayerResources_SO> playerResources_SO;
    Ref<SoCommand_BaseSelected> soCommand_BaseSelected;
    Ref<SoCommand_Player> soCommand_Player;
    Ref<SoCommand_UiPanels> soCommand_UiPanels;
    // What extra slots are paid in.
    Ref<EnumSo_ResourceType> CoinEnumSo_ResourceType;

    Ref<GameObject> SimplePanel, FarmPanel, PenPanel, GaragePanel;
    // Shown instead of them until a pen is chosen.
    Ref<GameObject> ChoosePenHint;
    Ref<GameObject> ResourceIconParent_Simple, ResourceIconParent_Farm, ResourceIconParent_Pen,
        ResourceIconParent_Garage;
    Ref<GameObject> slotParent_Simple, slotParent_Pen, slotParent_Garage;
    Ref<Ui_ResourceMakerInfo_Simple> ResourceMakerInfo_Simple, ResourceMakerInfo_Pen;
    Ref<Ui_ResourceMakerInfo_Farm> ResourceMakerInfo_Farm;
    Ref<Ui_ResourceMaker_PenNavigator> penNavigator;

    // A product's card, which holds its draggable icon.
    Ref<Ui_ResourceMakerInformation> prefabResource;
    Ref<Ui_ResourceMakerInformation> prefabIformation;
    Ref<Ui_ResourceMakerSlut> prefabSlot;
    Ref<Ui_ResourceMaker_GarageColomn> prefabIGarageColomn;
    Ref<Button> prefabPlusGarage;
    // Optional.
    Ref<GameObject> prefabGarageColumnInfo;

    // As it is switched on.
    Callbacks onOpened;

    // Rebuilds the panel, or opens it when it is shut or closing.
    static void RefreshIfOpen();

    // Buys one more slot for the current pen.
    void AddSlotToPen();
    // Leaves the base as a pan would, and so only while the player may pan.
    void Close();

protected:
    void OnEnabled() override;
    void OnFrame() override;
    void OnDisabled() override;

private:
    void spawnIcons();
    void Clear();
    void BuildSimple(Base_ResourceMaker_Simple& maker);
    void BuildFarm(const Base_ResourceMaker_Farm& farm);
    void BuildPen(PenConfig& pen);
    void BuildGarage(Base_ResourceMaker_Garage& garage);
    void SpawnColumn(Car& car, std::size_t index);
    void SpawnProducts(const std::vector<Ref<ResourcesToProduce>>& products, const Ref<GameObject>& parent);
    void SpawnSlot(SlotList& slots, std::size_t index, const Ref<GameObject>& parent);
    void RefreshAddSlotButton(const PenConfig& pen);

    // What lives until the next build: the products' cards, and the slots, columns and cost cards.
    std::vector<Ref<GameObject>> spawnedResourcesIcon, spawnedSlots;
    Ref<Ui_ResourceMakerInformation> infoBox;
    Ref<Base_DataContainer> builtFor;
};
