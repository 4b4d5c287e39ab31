/*
 * Carries out the selection of a base, whether a tap or a long press asked for it. BaseSelected
 * checks for a camera gesture, the map's lock and the player's permission, in that order, and only
 * then moves the camera onto the base, raises the event and starts the animation and sound. The
 * shared selection record points at this object's components before the event is raised, so
 * listeners can read it.
 */
#include "GamePlay/BaseBuilding/Selection/Base_Selectable.h"

#include "DataAssets/BaseBuilding/SoCommand/SoCommand_BaseSelected.h"
#include "DataAssets/BaseBuilding/SoCommand/SoCommand_UiPanels.h"
#include "DataAssets/Shared/CustomEvent/Channels.h"
#include "DataAssets/Shared/SoCommand/SoCommand_Player.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Assets/Describe.h"
#include "Engine/Render/Camera.h"
#include "GamePlay/BaseBuilding/Base/Base_DataContainer.h"
#include "GamePlay/BaseBuilding/Base/Base_ShowBaseInformation.h"
#include "GamePlay/BaseBuilding/Base/Base_Upgrade.h"
#include "GamePlay/BaseBuilding/Base/ResourceMaker/Base_ResourceMaker_Farm.h"
#include "GamePlay/BaseBuilding/Base/ResourceMaker/Base_ResourceMaker_Garage.h"
#include "GamePlay/BaseBuilding/Base/ResourceMaker/Base_ResourceMaker_Pen.h"
#include "GamePlay/BaseBuilding/Base/ResourceMaker/Base_ResourceMaker_Simple.h"
#include "GamePlay/BaseBuilding/Camera/Camera_MoveToSelectedBase.h"
#include "GamePlay/BaseBuilding/Camera/Camera_TouchController.h"
#include "GamePlay/BaseBuilding/Item/Base_ItemInventory.h"
#include "GamePlay/BaseBuilding/Map/MapLock.h"
#include "GamePlay/Shared/Audio/PlayAudioFromPool.h"

DESCRIBE(Base_Selectable, Component) {
    FIELDS(animator, playAudioFromPool, baseSelected_Event, soCommand_BaseSelected, soCommand_UiPanels,
           soCommand_Player, nameHeight);
    OPERATIONS(BaseSelected);
}

bool Base_Selectable::BaseSelected() {
    if (Camera_TouchController::IsSelectionBlockedByCameraGesture)
        return false;
    const auto base = GetComponent<Base_DataContainer>();
    if (const Ref<MapLock> lock = MapLock::Covering(Owner().WorldPosition())) {
        // Like the base, the lock moves the camera only for a player who may select the base.
        if (soCommand_Player->CanSelectBase(base->BaseName))
            lock->Explain();
        return false;
    }

    // Filled before the permission is checked, so even a refused base replaces the earlier
    // selection in the record.
    FillSelectionRecord();
    if (!soCommand_Player->CanSelectBase(base->BaseName))
        return false;

    const auto camera = Camera::Main()->GetComponent<Camera_MoveToSelectedBase>();
    const Ref<GameObject>& name = GetComponent<Base_ShowBaseInformation>()->BaseInfoPanel;
    // Without an information panel, the base's own position is used. A nameHeight of 0.6 is passed
    // on as it is, while 0 gives the camera's selectedNameHeight.
    camera->MoveCameraToShow(name ? name->WorldPosition() : Owner().WorldPosition(),
                             nameHeight > 0 ? nameHeight : camera->selectedNameHeight);
    baseSelected_Event->Raise_BaseSelected(base, Owner());
    // The storeroom is the one base whose selection leaves the slide-up panel alone.
    if (base->enumSo_Base != soCommand_BaseSelected->EnumSo_Base_Storeroom)
        soCommand_UiPanels->Close_SlideUpPanel();
    GetComponent<Base_ShowBaseInformation>()->showInfo();
    soCommand_BaseSelected->InitializeBaseSelection();
    animator->Play("BaseSelected");
    playAudioFromPool->Play();
    return true;
}

void Base_Selectable::FillSelectionRecord() {
    SoCommand_BaseSelected& record = *soCommand_BaseSelected;
    // Deselecting comes first, while the record still holds the components of the earlier
    // selection.
    record.DeselecetBase();
    record.MakeNullAllVariables();
    record.Base_DataContainer = GetComponent<Base_DataContainer>();
    record.Base_Upgrade = GetComponent<Base_Upgrade>();
    record.Base_ItemInventory = GetComponent<Base_ItemInventory>();
    // A maker that this base lacks comes back null, so the record also shows which makers it has.
    record.Base_ResourceMaker_Simple = GetComponent<Base_ResourceMaker_Simple>();
    record.Base_ResourceMaker_Farm = GetComponent<Base_ResourceMaker_Farm>();
    record.Base_ResourceMaker_Pen = GetComponent<Base_ResourceMaker_Pen>();
    record.Base_ResourceMaker_Garage = GetComponent<Base_ResourceMaker_Garage>();
}
