/*
 * Carries out orders about what the player may do and see: which panels, bases and dock buttons
 * are open, where the camera goes, and when the talking scene and the tutorial mask appear. Most
 * permissions are plain flags, but a dock restriction is also pushed to the button components.
 * BeginTutorialRestriction stores the dock flags once, and DockEndTutorialRestriction puts them
 * back and frees the buttons. Camera moves look up their target in the scene and pass through
 * MoveCameraTo, while the two asynchronous loads keep their result in a member for later calls.
 */
#include "DataAssets/Shared/SoCommand/SoCommand_Player.h"

#include "DataAssets/BaseBuilding/SoCommand/SoCommand_UiPanels.h"
#include "DataAssets/Shared/Resources/PlayerResources_SO.h"
#include "Engine/Animation/Tween.h"
#include "Engine/Assets/Describe.h"
#include "Engine/Render/Camera.h"
#include "GamePlay/BaseBuilding/Base/Base_DataContainer.h"
#include "GamePlay/BaseBuilding/Base/Base_Storeroom_InventoryManagement.h"
#include "GamePlay/BaseBuilding/Base/ResourceMaker/Base_ResourceMaker_Farm.h"
#include "GamePlay/BaseBuilding/Base/ResourceMaker/Base_ResourceMaker_Simple.h"
#include "GamePlay/BaseBuilding/Camera/Camera_MoveToSelectedBase.h"
#include "GamePlay/BaseBuilding/Camera/Camera_TouchController.h"
#include "GamePlay/BaseBuilding/Map/CharactersTaking_Selectable.h"
#include "GamePlay/BaseBuilding/Ui/Dock/Ui_Dock_ActivenessState.h"
#include "GamePlay/BaseBuilding/Ui/Shell/Canvas_UiPanelsFiller.h"
#include "GamePlay/Shared/AssetLoader/LoadAsset_Addressable.h"
#include "GamePlay/Shared/Tutorial/Mask/BlackMask_Manager.h"

DESCRIBE(SoCommand_Player, SharedAsset) {
    FIELDS(soCommand_UiPanels, playerResources_SO, enumSo_ResourceType_Motivation, reference_Talking,
           reference_TutorialMaskManager, cameraSpeed);
    OPERATIONS(Reset, ProfilePanelSet, CosPanelSet, StopCameraMove, SetAllowedClosePanelOutSideClick,
               SetAllowedSkipButton, SetAllowedSelectBases, AllowedSelectAllBases, StopSelectBase);
    OPERATIONS(SetAllowedDockButton_Playertask, SetAllowedDockButton_Inventory, SetAllowedDockButton_WordGame,
               SetAllowedDockButton_Shop, BeginTutorialRestriction, ApplyDockTutorialRestriction,
               DockEndTutorialRestriction, Tutorial_AllowOnlyPlayerTask, Tutorial_AllowOnlyInventory,
               Tutorial_AllowOnlyWordGame, Tutorial_AllowOnlyShop, Unlock_PlayerTask, Unlock_Inventory, Unlock_WordGame,
               Unlock_Shop);
    OPERATIONS(PlayerGoToFarm, PlayerGoToStoreroom, PlayerGoToCharactersTaking, PlayerGoToCarpentry, PlayerGoToBridge,
               CameraZoomSet, InstantiateTalking, DestroyTakingPeople, InstantiateMaskManager, HidBlackMask,
               SetMotivation);
}

namespace {

constexpr Vec2 TalkingPosition{-10.33f, 0.73f};

// Empty for an absent button, and with a warning for one that is not a dock button.
Ref<Ui_Dock_ActivenessState> StateOf(const Ref<GameObject>& button) {
    if (!button)
        return nullptr;
    const auto state = button->GetComponent<Ui_Dock_ActivenessState>();
    if (!state)
        Log::Warning("Ui_Dock_ActivenessState not found on {}", button->name);
    return state;
}

// Acts on the button's component alone and leaves the Allowed flags as they are. An absent button
// is passed over.
void Unlock(const Ref<GameObject>& button) {
    if (const auto state = StateOf(button))
        state->Activeness(true);
}

// The first such component on a base of that name.
template <class T>
Ref<T> FindOnBase(std::string_view baseName) {
    for (const Ref<T>& found : Scene::FindAll<T>())
        if (const auto base = found->template GetComponent<Base_DataContainer>(); base && base->BaseName == baseName)
            return found;
    return nullptr;
}

} // namespace

void SoCommand_Player::Reset() {
    Allowed_OpenProfilePanel = true;
    Allowed_OpenCosPanel = true;
    Allowed_MoveCamera = true;
    Allowed_ClosePanelOutSideClick = true;
    Allowed_UseSkipButton = true;
    AllowedSelectAllBases();
    // Gives back the dock flags if a tutorial was cut short, and does nothing if no restriction is
    // open.
    DockEndTutorialRestriction();
}

bool SoCommand_Player::CanSelectBase(std::string_view baseName) const {
    // The permission is a single string that is searched for the name: "Farm, Bridge" admits both
    // of those bases, and a string with nothing in it admits all.
    return Allowed_SelectBases.empty() || Allowed_SelectBases.find(baseName) != std::string::npos;
}

bool SoCommand_Player::Allowed_DockMenuButtons() const {
    // True as soon as one of the four buttons is allowed, since a default DockFlags has them all
    // off.
    return AllowedDockButtons() != DockFlags{};
}

void SoCommand_Player::SetAllowedDockMenuButtons(bool tasks, bool inventory, bool wordGame, bool shop) {
    Allowed_PlayerTask_Button = tasks;
    Allowed_Inventory_Button = inventory;
    Allowed_WordGame_Button = wordGame;
    Allowed_Shop_Button = shop;
}

SoCommand_Player::DockFlags SoCommand_Player::AllowedDockButtons() const {
    // The order must stay the same as in DockButtons, because RestrictDock pairs flags and buttons
    // by index.
    return {Allowed_PlayerTask_Button, Allowed_Inventory_Button, Allowed_WordGame_Button, Allowed_Shop_Button};
}

std::array<Ref<GameObject>, 4> SoCommand_Player::DockButtons() const {
    const SoCommand_UiPanels& panels = *soCommand_UiPanels;
    return {panels.Dock_TasksButton, panels.Dock_InventoryButton, panels.Dock_WordGameButton, panels.Dock_ShopButton};
}

void SoCommand_Player::BeginTutorialRestriction() {
    // Only the first call saves. A later tutorial step would otherwise store flags that are
    // already restricted, and the end of the tutorial would bring those back.
    if (std::exchange(tutorialStateSaved, true))
        return;
    previous_Allowed_PlayerTask_Button = Allowed_PlayerTask_Button;
    previous_Allowed_Inventory_Button = Allowed_Inventory_Button;
    previous_Allowed_WordGame_Button = Allowed_WordGame_Button;
    previous_Allowed_Shop_Button = Allowed_Shop_Button;
}

void SoCommand_Player::ApplyDockTutorialRestriction() {
    // Pushes the current flags to the buttons without saving them first. BeginTutorialRestriction
    // therefore has to run before a step changes the flags, or there is nothing to go back to.
    RestrictDock(AllowedDockButtons());
}

void SoCommand_Player::AllowOnly(DockFlags allowed) {
    // Besides saving the flags, this marks a restriction as open; without the mark
    // DockEndTutorialRestriction would return early and leave the buttons restricted. The flags
    // themselves do not change here, only the buttons do.
    BeginTutorialRestriction();
    RestrictDock(allowed);
}

void SoCommand_Player::RestrictDock(DockFlags allowed) {
    if (!soCommand_UiPanels)
        return Log::Warning("SoCommand_Player: SoCommand_UiPanels is not assigned.");
    const auto buttons = DockButtons();
    // A missing button, or one without the component, is skipped and the others are still set.
    for (std::size_t i = 0; i < buttons.size(); ++i)
        if (const auto state = StateOf(buttons[i]))
            state->SetTutorialAllowed(allowed[i]);
}

void SoCommand_Player::DockEndTutorialRestriction() {
    // Without an open restriction the previous flags may be stale, so they must not overwrite the
    // current ones. Clearing the mark also lets the next tutorial save afresh.
    if (!std::exchange(tutorialStateSaved, false))
        return;
    SetAllowedDockMenuButtons(previous_Allowed_PlayerTask_Button, previous_Allowed_Inventory_Button,
                              previous_Allowed_WordGame_Button, previous_Allowed_Shop_Button);
    // Looks the component up directly instead of through StateOf, so a button without one gives no
    // warning here.
    for (const auto& button : DockButtons())
        if (auto* state = button ? button->Peek<Ui_Dock_ActivenessState>() : nullptr)
            state->ClearTutorialRestriction();
}

void SoCommand_Player::Unlock_PlayerTask() {
    Unlock(soCommand_UiPanels->Dock_TasksButton);
}

void SoCommand_Player::Unlock_Inventory() {
    Unlock(soCommand_UiPanels->Dock_InventoryButton);
}

void SoCommand_Player::Unlock_WordGame() {
    Unlock(soCommand_UiPanels->Dock_WordGameButton);
}

void SoCommand_Player::Unlock_Shop() {
    Unlock(soCommand_UiPanels->Dock_ShopButton);
}

void SoCommand_Player::PlayerGoToFarm() {
    MoveCameraTo(Scene::Find<Base_ResourceMaker_Farm>()->Owner());
}

void SoCommand_Player::PlayerGoToStoreroom() {
    MoveCameraTo(Scene::Find<Base_Storeroom_InventoryManagement>()->Owner());
}

void SoCommand_Player::PlayerGoToCharactersTaking() {
    MoveCameraTo(Scene::Find<CharactersTaking_Selectable>()->Owner());
}

void SoCommand_Player::PlayerGoToCarpentry() {
    // Chosen by base name, because the component type alone does not say which building it is on.
    GoToBase(FindOnBase<Base_ResourceMaker_Simple>("Carpentry"), "Carpentry");
}

void SoCommand_Player::PlayerGoToBridge() {
    GoToBase(FindOnBase<Base_DataContainer>("Bridge"), "Bridge");
}

void SoCommand_Player::GoToBase(const Ref<Component>& found, std::string_view baseName) const {
    // If the base is not in the scene, the camera stays where it is and nothing is logged.
    if (!found)
        return;
    MoveCameraTo(found->Owner());
    Log::Info("Camera move to {}", baseName);
}

void SoCommand_Player::MoveCameraTo(const GameObject& target) const {
    Scene::Find<Camera_MoveToSelectedBase>()->MoveCameraOnThisBase(target.WorldPosition(), cameraSpeed);
}

// The value becomes the camera's orthographic size, so a smaller number zooms in. Touch control is
// switched off for the length of the zoom, so that the player's fingers and the tween do not both
// steer the camera.
void SoCommand_Player::CameraZoomSet(int value) {
    const auto camera = Camera::Main();
    if (!camera)
        return;
    const auto controller = Scene::Find<Camera_TouchController>();
    if (controller)
        controller->SetEnabled(false);

    // Each call takes a new session number, and only the latest may give control back. If zoom 2
    // starts while zoom 1 is still running, the end of zoom 1 finds 2 in cameraZoomSession and
    // returns, so touch stays off until zoom 2 is done. The controller is tested again because it
    // may have gone in the meantime.
    const auto giveBackControl = [this, controller, session = ++cameraZoomSession] {
        if (session != cameraZoomSession || !controller)
            return;
        controller->SetEnabled(true);
        controller->SyncDesiredPositionFromOutside();
    };
    Tween::To(camera, camera->orthographicSize, static_cast<float>(value), static_cast<float>(cameraSpeed))
        .Eased(Ease::OutCubic)
        .InRealTime()
        .OnEnd(this, giveBackControl);
}

Task<> SoCommand_Player::InstantiateTalking() {
    // Kept in a member so that DestroyTakingPeople can release it later. The load can come back
    // empty, hence the test before it is placed.
    talkingInstance =
        co_await LoadAsset_Addressable::InstantiateAsync(reference_Talking, Scene::FindTagged("Environment"));
    if (talkingInstance)
        talkingInstance->SetWorldPosition(TalkingPosition);
}

void SoCommand_Player::DestroyTakingPeople() {
    // Released through the same loader that created it, which is the counterpart of
    // InstantiateAsync.
    LoadAsset_Addressable::ReleaseInstance(talkingInstance);
}

Task<> SoCommand_Player::InstantiateMaskManager() {
    const auto filler = Scene::Find<Canvas_UiPanelsFiller>();
    // Two steps may ask within one frame, and there must be only one.
    if (maskManagerLoad.IsRunning())
        co_await Task(maskManagerLoad);
    // Has to come after the wait. Tested earlier, a second caller would see no mask while the
    // first load was still running, and would go on to load another.
    if (filler->BlackMask) {
        Log::Info("Tutorial Mask Manager already initialized.");
        co_return;
    }
    // Stored before it is awaited, so that a call arriving during the load finds it running. The
    // await takes a copy of the handle, which leaves the member in place for other callers to wait
    // on.
    maskManagerLoad = LoadAsset_Addressable::InstantiateAsync(reference_TutorialMaskManager, &filler->Owner());
    const Ref<GameObject> manager = co_await Task(maskManagerLoad);
    // This is also the mark that the mask exists. If the load came back empty, the mark stays
    // empty and the next call loads again.
    filler->BlackMask = manager;
    Log::Info("Tutorial Mask Manager initialized.");
}

void SoCommand_Player::HidBlackMask() {
    // Without a mask in the scene there is nothing to hide, so this may be called at any time.
    if (const auto manager = Scene::Find<BlackMask_Manager>())
        manager->HideTutorial();
}

void SoCommand_Player::SetMotivation(int amount) {
    playerResources_SO->SetAmount(enumSo_ResourceType_Motivation, amount);
}
