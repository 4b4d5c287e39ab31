/*
 * Finds the tutorial's targets by searching the scene anew on each call. Nothing is remembered, so
 * a result holds only until the scene changes and callers ask again while they wait. Components
 * are found by a walk over the whole tree with an optional test, the dock through its manager, and
 * free plots through the shared selection.
 */
#include "GamePlay/Shared/Tutorial/TutorialTargets.h"

#include "DataAssets/BaseBuilding/SoCommand/SoCommand_BaseSelected.h"
#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Ui/Button.h"
#include "GamePlay/BaseBuilding/Base/Base_DataContainer.h"
#include "GamePlay/BaseBuilding/Base/Base_Storeroom_InventoryManagement.h"
#include "GamePlay/BaseBuilding/Base/ResourceMaker/Base_ResourceMaker_Farm.h"
#include "GamePlay/BaseBuilding/Base/ResourceMaker/Base_ResourceMaker_Simple.h"
#include "GamePlay/BaseBuilding/Base/ResourceMaker/SingleFarm_ResourceMaker.h"
#include "GamePlay/BaseBuilding/Ui/Dock/Ui_DockMenu_Manager.h"
#include "GamePlay/BaseBuilding/Ui/ResourceMaker/Ui_ResourceMakerSlut.h"
#include "GamePlay/BaseBuilding/Ui/ResourceMaker/Ui_ResourceToMake_Drag.h"
#include "GamePlay/BaseBuilding/Ui/Widgets/Ui_ButtonAnimationController.h"

namespace {

// Gives the first match in the order of the walk; returning true from the inner function stops it
// there.
template <class T, class Test>
Ref<GameObject> ObjectWith(Test test) {
    Ref<GameObject> found;
    Scene::Root().Any([&](GameObject& object) {
        // Objects without the component are skipped, and so are those about to be destroyed, which
        // would take a pointer placed on them along.
        if (const T* component = object.Peek<T>(); component && !object.IsDoomed() && test(*component))
            found = &object;
        return static_cast<bool>(found);
    });
    return found;
}

template <class T>
Ref<GameObject> ObjectWith() {
    return ObjectWith<T>([](const T&) { return true; });
}

} // namespace

namespace TutorialTargets {

Ref<GameObject> Farm() {
    return ObjectWith<Base_ResourceMaker_Farm>();
}

Ref<GameObject> Carpentry() {
    // Other simple makers have the same component, so the base's name decides.
    return ObjectWith<Base_ResourceMaker_Simple>(
        [](const Component& maker) { return maker.GetComponent<Base_DataContainer>()->BaseName == "Carpentry"; });
}

Ref<GameObject> Storeroom() {
    return ObjectWith<Base_Storeroom_InventoryManagement>();
}

Ref<GameObject> DockButton(std::size_t index) {
    const auto dock = Scene::Find<Ui_DockMenu_Manager>();
    // Without a dock the result is empty, but an index past the last button throws.
    return dock ? &dock->buttonAnimationController->buttons.at(index).button->Owner() : nullptr;
}

Ref<GameObject> ProductIcon(const Ref<EnumSo_ResourceType>& product) {
    return ObjectWith<Ui_ResourceToMake_Drag>([&](const Ui_ResourceToMake_Drag& icon) {
        // An icon may have no product set yet, and is then passed over.
        return icon.ResourcesToProduce && icon.ResourcesToProduce->EnumSo_ResourceType == product;
    });
}

Ref<GameObject> FreeSlot() {
    const auto& farm = Shared<SoCommand_BaseSelected>()->Base_ResourceMaker_Farm;
    // The selected farm decides where to look. When one is selected and all its plots are taken,
    // the result is empty and the slots are not tried.
    if (!farm)
        return ObjectWith<Ui_ResourceMakerSlut>(
            [](const Ui_ResourceMakerSlut& slot) { return slot.slotConfig && slot.slotConfig->IsFree(); });
    for (const Ref<FarmConfig>& plot : farm->FarmConfigs)
        if (plot->IsFree())
            return &plot->Farm_ResourceMaker->Owner();
    return nullptr;
}

} // namespace TutorialTargets
