/*
 * Fills the production panel from whichever kind of maker the selected base has. Each build clears
 * the previous one, switches on one sub-panel or the pen hint, and spawns product cards and slot
 * widgets or car columns into it. Builds are triggered by the panel being enabled, by a change of
 * selection noticed in OnFrame, and by RefreshIfOpen. Spawned objects are recorded in two lists,
 * which is how the next Clear finds them, and builtFor remembers the base on show. Buying a pen
 * slot adds a single widget without a rebuild.
 */
#include "GamePlay/BaseBuilding/Ui/ResourceMaker/Ui_ResourceMaker_SpawnIcons.h"

#include "DataAssets/BaseBuilding/SoCommand/SoCommand_BaseSelected.h"
#include "DataAssets/BaseBuilding/SoCommand/SoCommand_UiPanels.h"
#include "DataAssets/Shared/Resources/PlayerResources_SO.h"
#include "DataAssets/Shared/SoCommand/SoCommand_Player.h"
#include "Engine/Assets/Describe.h"
#include "Engine/Services/Preferences.h"
#include "Engine/Ui/Button.h"
#include "GamePlay/BaseBuilding/Base/ResourceMaker/Base_ResourceMaker_Farm.h"
#include "GamePlay/BaseBuilding/Base/ResourceMaker/Base_ResourceMaker_Garage.h"
#include "GamePlay/BaseBuilding/Base/ResourceMaker/Base_ResourceMaker_Pen.h"
#include "GamePlay/BaseBuilding/Base/ResourceMaker/Base_ResourceMaker_Simple.h"
#include "GamePlay/BaseBuilding/Ui/ResourceMaker/Ui_ResourceMakerInfo.h"
#include "GamePlay/BaseBuilding/Ui/ResourceMaker/Ui_ResourceMakerInformation.h"
#include "GamePlay/BaseBuilding/Ui/ResourceMaker/Ui_ResourceMakerSlut.h"
#include "GamePlay/BaseBuilding/Ui/ResourceMaker/Ui_ResourceMaker_GarageColomn.h"
#include "GamePlay/BaseBuilding/Ui/ResourceMaker/Ui_ResourceMaker_PenNavigator.h"
#include "GamePlay/BaseBuilding/Ui/ResourceMaker/Ui_ResourceToMake_Drag.h"
#include "GamePlay/BaseBuilding/Ui/Widgets/Ui_ChangeImage.h"
#include "GamePlay/BaseBuilding/Ui/Widgets/Ui_ChangeText.h"
#include "UIAnimation/UIAPanel.h"

DESCRIBE(Ui_ResourceMaker_SpawnIcons, Component) {
    FIELDS(playerResources_SO, soCommand_BaseSelected, soCommand_Player, soCommand_UiPanels, CoinEnumSo_ResourceType);
    FIELDS(SimplePanel, FarmPanel, PenPanel, GaragePanel, ChoosePenHint, slotParent_Simple, slotParent_Pen,
           slotParent_Garage);
    FIELDS(ResourceIconParent_Simple, ResourceIconParent_Farm, ResourceIconParent_Pen, ResourceIconParent_Garage);
    FIELDS(ResourceMakerInfo_Simple, ResourceMakerInfo_Pen, ResourceMakerInfo_Farm, penNavigator);
    FIELDS(prefabResource, prefabIformation, prefabSlot, prefabIGarageColomn, prefabPlusGarage, prefabGarageColumnInfo,
           onOpened);
    OPERATIONS(AddSlotToPen, Close);
}

namespace {

// Names a spawned object and records it for Clear. An object that should vanish with the next
// build has to pass through here; infoBox does not, because it is reused.
void Keep(std::vector<Ref<GameObject>>& spawned, GameObject& object, std::string name) {
    object.name = std::move(name);
    spawned.emplace_back(&object);
}

void DestroyAll(std::vector<Ref<GameObject>>& spawned) {
    // The list is emptied before the first Destroy, so it never holds objects that are already on
    // their way out.
    for (const Ref<GameObject>& object : std::exchange(spawned, {}))
        Destroy(object);
}

} // namespace

void Ui_ResourceMaker_SpawnIcons::RefreshIfOpen() {
    const auto panel = Scene::Find<Ui_ResourceMaker_SpawnIcons>(Search::IncludeInactive);
    if (!panel)
        return;
    // Read before Show, which can switch the panel on. A panel that was off gets built by
    // OnEnabled, so only one that was already on is rebuilt here.
    const bool isOn = panel->Owner().IsActiveInHierarchy();
    // One that is closing comes back.
    UIAnimation::Show(panel->Owner());
    if (isOn)
        panel->spawnIcons();
}

void Ui_ResourceMaker_SpawnIcons::Close() {
    if (!soCommand_Player->Allowed_MoveCamera)
        return;
    soCommand_UiPanels->Open_DefualtPanel();
    soCommand_BaseSelected->IsBaseSelected = false;
    soCommand_BaseSelected->DeselecetBase();
}

void Ui_ResourceMaker_SpawnIcons::OnEnabled() {
    spawnIcons();
    // Fires after the build, so listeners find the cards and slots in place. Rebuilds from OnFrame
    // or RefreshIfOpen do not fire it.
    onOpened.Invoke();
}

// The panel stays open when the selection moves to the pens, and must not go on offering the last base's slots. While
// it closes it goes on showing what it showed, though the selection has gone.
void Ui_ResourceMaker_SpawnIcons::OnFrame() {
    // Without a UIAPanel the panel counts as not hiding, so a changed selection rebuilds it
    // straight away.
    const auto panel = GetComponent<UIAnimation::UIAPanel>();
    if (builtFor != soCommand_BaseSelected->Base_DataContainer && !(panel && panel->IsHiding()))
        spawnIcons();
}

void Ui_ResourceMaker_SpawnIcons::OnDisabled() {
    if (const auto pens = soCommand_BaseSelected->Base_ResourceMaker_Pen)
        pens->UnlinkCurrentPen();
    Clear();
}

void Ui_ResourceMaker_SpawnIcons::spawnIcons() {
    // One popup is made on the first build and shared by all the product icons. It must exist
    // before SpawnProducts hands it to them, and each build starts with it hidden.
    if (!infoBox)
        infoBox = Instantiate(prefabIformation, &Owner());
    infoBox->Owner().SetActive(false);
    Clear();

    const SoCommand_BaseSelected& selected = *soCommand_BaseSelected;
    // Recorded before a kind is matched, so a base that fits none of the branches is not rebuilt
    // on every frame.
    builtFor = selected.Base_DataContainer;
    // The first maker that is set wins. A pen base with no pen shown gets just the hint, and if no
    // maker is set all the panels stay hidden.
    if (selected.Base_ResourceMaker_Simple)
        BuildSimple(*selected.Base_ResourceMaker_Simple);
    else if (selected.Base_ResourceMaker_Farm)
        BuildFarm(*selected.Base_ResourceMaker_Farm);
    else if (selected.Base_ResourceMaker_Pen && selected.Base_ResourceMaker_Pen->ShownPen())
        BuildPen(*selected.Base_ResourceMaker_Pen->ShownPen());
    else if (selected.Base_ResourceMaker_Pen)
        ChoosePenHint->SetActive(true);
    else if (selected.Base_ResourceMaker_Garage)
        BuildGarage(*selected.Base_ResourceMaker_Garage);
}

// Hides every sub-panel and the hint, which lets each builder switch on its own without knowing
// what was shown before.
void Ui_ResourceMaker_SpawnIcons::Clear() {
    DestroyAll(spawnedResourcesIcon);
    DestroyAll(spawnedSlots);
    for (const Ref<GameObject>& panel : {SimplePanel, FarmPanel, PenPanel, GaragePanel, ChoosePenHint})
        panel->SetActive(false);
}

void Ui_ResourceMaker_SpawnIcons::BuildSimple(Base_ResourceMaker_Simple& maker) {
    SimplePanel->SetActive(true);
    SpawnProducts(maker.AvailableResourcesToProduce, ResourceIconParent_Simple);
    for (std::size_t i = 0; i < maker.slotConfigs.size(); ++i)
        SpawnSlot(maker.slotConfigs, i, slotParent_Simple);
    ResourceMakerInfo_Simple->SetInfo(maker.Header, maker.Character, maker.ResourceMakerName);
}

// A farm gets product cards but no slot widgets.
void Ui_ResourceMaker_SpawnIcons::BuildFarm(const Base_ResourceMaker_Farm& farm) {
    FarmPanel->SetActive(true);
    SpawnProducts(farm.AvailableResourcesToProduce, ResourceIconParent_Farm);
    ResourceMakerInfo_Farm->SetInfo(farm.Character);
}

void Ui_ResourceMaker_SpawnIcons::BuildPen(PenConfig& pen) {
    PenPanel->SetActive(true);
    SpawnProducts({pen.ResourceToProduce}, ResourceIconParent_Pen);
    for (std::size_t i = 0; i < pen.SlotConfig.size(); ++i)
        SpawnSlot(pen.SlotConfig, i, slotParent_Pen);
    // Comes after the slots are spawned, so that the button can be moved behind them.
    RefreshAddSlotButton(pen);
    ResourceMakerInfo_Pen->SetInfo(pen.Header, pen.Character, pen.ResourceMakerName);
    penNavigator->RefreshNavigationState();
}

void Ui_ResourceMaker_SpawnIcons::BuildGarage(Base_ResourceMaker_Garage& garage) {
    GaragePanel->SetActive(true);
    SpawnProducts(garage.garageResourceToProduce, ResourceIconParent_Garage);
    for (std::size_t i = 0; i < garage.cars.size(); ++i)
        SpawnColumn(garage.cars[i], i);
}

void Ui_ResourceMaker_SpawnIcons::SpawnColumn(Car& car, std::size_t index) {
    const auto column = Instantiate(prefabIGarageColomn, slotParent_Garage);
    Keep(spawnedSlots, column->Owner(), fmt::format("Column_{}", index + 1));
    if (prefabGarageColumnInfo) {
        // The card is a sibling of the column, not a child, so it is kept in the list separately.
        column->GmColumnInfo = Instantiate(prefabGarageColumnInfo, slotParent_Garage);
        Keep(spawnedSlots, *column->GmColumnInfo, "Ui_Garage_ColumnInfo");
    }

    // The button goes in before any slot; the column moves it to the end as it spawns each slot.
    const Ref<Button> plus = Instantiate(prefabPlusGarage, column->sloParent);
    plus->Clicked.Add(column.Get(), &Ui_ResourceMaker_GarageColomn::Button_AddSlot);
    column->gmPlusButton = &plus->Owner();
    column->SetAddSlotCoinType(CoinEnumSo_ResourceType);
    // Must stay last: SetCar writes the price on the plus button and fills the info card, so both
    // have to be assigned by now.
    column->SetCar(car);
}

void Ui_ResourceMaker_SpawnIcons::SpawnProducts(const std::vector<Ref<ResourcesToProduce>>& products,
                                                const Ref<GameObject>& parent) {
    for (const Ref<ResourcesToProduce>& product : products) {
        const auto card = Instantiate(prefabResource, parent);
        Keep(spawnedResourcesIcon, card->Owner(), "Product_" + product->EnumSo_ResourceType->name);
        card->ShowInfo(*product);

        // The icon sits somewhere inside the card. It needs both its product and the shared popup
        // before it can be dragged, because dragging uses them to show the information.
        const auto icon = card->Owner().GetComponentInChildren<Ui_ResourceToMake_Drag>();
        icon->GetComponent<Ui_ChangeImage>()->ChangeImage(playerResources_SO->GetSprite(product->EnumSo_ResourceType));
        icon->ResourcesToProduce = product;
        icon->Information = infoBox;
    }
}

void Ui_ResourceMaker_SpawnIcons::SpawnSlot(SlotList& slots, std::size_t index, const Ref<GameObject>& parent) {
    const auto widget = Instantiate(prefabSlot, parent);
    Keep(spawnedSlots, widget->Owner(), fmt::format("Slot_{}", index + 1));
    // The widget refers to the entry in the list itself, so index must be valid. The record is set
    // before the refresh, which draws from it.
    widget->slotConfig = &slots[index];
    widget->RefreshAfterLoad();
}

// Requires a pen base with a current pen, as both are dereferenced directly.
void Ui_ResourceMaker_SpawnIcons::AddSlotToPen() {
    Base_ResourceMaker_Pen& pens = *soCommand_BaseSelected->Base_ResourceMaker_Pen;
    PenConfig& pen = *pens.CurrentSelectedPenConfig;
    // A full pen or too few coins ends the purchase before anything is deducted. With
    // MaxSlotNumber at 4, a pen with four slots stops here.
    if (pen.SlotConfig.size() >= pen.MaxSlotNumber ||
        !playerResources_SO->IsValidToDecrease(CoinEnumSo_ResourceType, pen.IncreaseSlotPrice, true))
        return;
    playerResources_SO->DecreaseAmount(CoinEnumSo_ResourceType, pen.IncreaseSlotPrice);
    pens.AddSlot(pen.SlotConfig);
    Prefs().Flush();
    // The new slot is the last entry: going from three slots to four gives index 3 and the name
    // Slot_4.
    SpawnSlot(pen.SlotConfig, pen.SlotConfig.size() - 1, slotParent_Pen);
    RefreshAddSlotButton(pen);
}

void Ui_ResourceMaker_SpawnIcons::RefreshAddSlotButton(const PenConfig& pen) {
    // Found by name among the slot parent's children; without such a child there is nothing to
    // update.
    const Ref<GameObject> button = slotParent_Pen->Child("Button_AddSlot");
    if (!button)
        return;
    button->SetActive(pen.SlotConfig.size() < pen.MaxSlotNumber);
    // A newly spawned slot lands after the button, so the button is moved to the end again. Among
    // four children that is index 3.
    button->SetSiblingIndex(slotParent_Pen->Children().size() - 1);
    button->GetComponent<Ui_ChangeText>()->ChangeText(std::to_string(pen.IncreaseSlotPrice));
}
