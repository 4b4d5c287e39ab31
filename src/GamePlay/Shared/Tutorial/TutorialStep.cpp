/*
 * Runs one tutorial step in the village. Each scene load resets it, and BeginInVillage then
 * readies the scene, waits for the mask manager and calls Begin. From there OnFrame calls Wait
 * until Show starts the dialogue, whose named pages OnPageShown hands to OnPage. The remaining
 * methods direct the player's attention: Spotlight lights up targets, Point puts a pointer on one,
 * Offer drops the shield as well, and Withdraw takes all of it back. They share guided, the target
 * of the moment.
 */
#include "GamePlay/Shared/Tutorial/TutorialStep.h"

#include "DataAssets/BaseBuilding/SoCommand/SoCommand_UiPanels.h"
#include "DataAssets/Shared/CustomEvent/Channels.h"
#include "DataAssets/Shared/SoCommand/SoCommand_Player.h"
#include "DataAssets/Shared/SoCommand/SoCommand_SceneManager.h"
#include "Engine/Assets/Describe.h"
#include "GamePlay/BaseBuilding/Base/ResourceMaker/Base_ResourceMaker_Farm.h"
#include "GamePlay/BaseBuilding/Base/ResourceMaker/SingleFarm_ResourceMaker.h"
#include "GamePlay/BaseBuilding/Selection/Base_Selectable.h"
#include "GamePlay/BaseBuilding/Ui/ResourceMaker/Ui_ResourceMakerSlut.h"
#include "GamePlay/Shared/Loading/Loading_LoadProcces.h"
#include "GamePlay/Shared/Tutorial/Mask/BlackMask_Manager.h"
#include "GamePlay/Shared/Tutorial/Mask/TutorialObject.h"
#include "GamePlay/Shared/Tutorial/TutorialTargets.h"
#include "GamePlay/Shared/Tutorial/Tutorial_Animation.h"
#include "GamePlay/Shared/Tutorial/Tutorial_ShowDialogues.h"

namespace {

constexpr float raisedBoxY = 550;
// The dock's pages are as tall on every screen; this covers the tabs and the picture at their heads.
constexpr float overPageBoxY = 860;

} // namespace

DESCRIBE(TutorialStep, Component) {
    FIELDS(preparations, hint, eventSo_SceneLoaded, soCommand_SceneManager, soCommand_Player);
}

void TutorialStep::OnCreated() {
    tutorial_ShowDialogues = GetComponent<Tutorial_ShowDialogues>();
    tutorial_Animation = GetComponent<Tutorial_Animation>();
    shield = Owner().Child("Shield");
    gmBlackGradiant = Visual().Child("Shade");
    rectTransform = Visual().Child("Box");
    // Has to be read before RaiseBox first moves the box, since LowerBox returns to it.
    restingBoxY = rectTransform->transform.position.y;
}

void TutorialStep::OnEnabled() {
    Listen(eventSo_SceneLoaded->OnSceneLoaded, &TutorialStep::OnSceneLoaded);
    Listen(Pager().PageShown, &TutorialStep::OnPageShown);
}

void TutorialStep::OnFirstFrame() {
    // The scene may have been loaded before this step was spawned, and then its event is past.
    // While a loading process is still there, the start is left to the event.
    if (IsInVillage() && !Scene::Find<Loading_LoadProcces>())
        OnSceneLoaded();
}

void TutorialStep::OnFrame() {
    if (IsWaiting())
        Wait();
    // IsWaiting is asked a second time because Wait may have called Show; the hint then goes in
    // the same frame.
    if (hint)
        hint->SetActive(IsWaiting());
}

GameObject& TutorialStep::Visual() const {
    return *Pager().dialoguePanel;
}

bool TutorialStep::IsInVillage() const {
    return soCommand_SceneManager->WhichSceneIsActive() == soCommand_SceneManager->key_Basebuilding1Scene;
}

bool TutorialStep::IsWaiting() const {
    return begun && !shown && !Pager().IsClosed();
}

void TutorialStep::OnSceneLoaded() {
    // A beginning that still waits for the mask manager would otherwise go on after the scene
    // change, and call Begin a second time or outside the village.
    beginning.Stop();
    begun = shown = false;
    pagesDone.reset();
    Visual().SetActive(false);
    LowerBox();
    shield->SetActive(IsInVillage());
    if (IsInVillage())
        beginning = BeginInVillage();
}

Task<> TutorialStep::BeginInVillage() {
    TakePermissionsAway();
    preparations.Invoke();
    co_await soCommand_Player->InstantiateMaskManager();
    blackMaskManager = Scene::Find<BlackMask_Manager>();
    Withdraw();
    // Set only now, because it lets OnFrame call Wait. Spotlight uses blackMaskManager without a
    // test, so the manager must have been found by then.
    begun = true;
    Begin();
}

// For what listens to touches whatever is in front of it. The last page of the last step gives them back.
void TutorialStep::TakePermissionsAway() const {
    soCommand_Player->StopCameraMove();
    soCommand_Player->StopSelectBase();
    soCommand_Player->CosPanelSet(false);
    soCommand_Player->ProfilePanelSet(false);
    soCommand_Player->SetAllowedSkipButton(false);
    soCommand_Player->SetAllowedClosePanelOutSideClick(false);
}

void TutorialStep::Show() {
    shown = true;
    Pager().StartShowing();
}

void TutorialStep::OnPageShown(int index) {
    // A page that is shown again does not repeat its actions, until the next scene load resets the
    // set.
    if (pagesDone.test(index))
        return;
    pagesDone.set(index);
    if (const std::string& name = Pager().DialougeSettings->dialogues.at(index).Name; !name.empty())
        OnPage(name);
}

void TutorialStep::RaiseBox() const {
    gmBlackGradiant->SetActive(false);
    rectTransform->transform.position.y = raisedBoxY;
}

void TutorialStep::RaiseBoxOverPage() const {
    RaiseBox();
    rectTransform->transform.position.y = overPageBoxY;
}

void TutorialStep::LowerBox() const {
    rectTransform->transform.position.y = restingBoxY;
}

void TutorialStep::Spotlight(const Targets& targets) {
    // Retires the markers of the last spotlight first. ShowTutorial takes every live marker in the
    // scene, so the old targets would stay lit beside the new ones.
    HideSpotlight();
    for (const Ref<GameObject>& target : targets)
        if (target)
            target->AddComponent<TutorialObject>()->includeChildren = true;
    blackMaskManager->ShowTutorial();
}

void TutorialStep::HideSpotlight() const {
    if (blackMaskManager)
        blackMaskManager->HideTutorial();
}

void TutorialStep::Offer(const Targets& targets) {
    Spotlight(targets);
    shield->SetActive(false);
}

void TutorialStep::Withdraw() {
    // Forgotten so that Guide takes the same target as a new one next time, and offers it again.
    guided = nullptr;
    RemovePointer();
    HideSpotlight();
    shield->SetActive(true);
}

bool TutorialStep::Guide(const Ref<GameObject>& target, bool needCameraMove, const Ref<Tutorial_Animation>& animation) {
    // When the target has vanished during an offer, Withdraw sets guided to null, the next test
    // finds both null, and the result is false.
    if (!target && IsOffering())
        Withdraw();
    // Lets Guide be called over and over: the pointer and the spotlight are made anew only when
    // the target changes, and true tells the caller that it did.
    if (target == guided)
        return false;
    guided = target;
    Point(target, needCameraMove, animation);
    Offer({target});
    return true;
}

Ref<GameObject> TutorialStep::Point(const Ref<GameObject>& target, bool needCameraMove,
                                    Ref<Tutorial_Animation> animation) {
    RemovePointer();
    if (!target)
        return nullptr;
    // The step's own animation serves when the caller gives none. The result is kept in
    // spawnedAnimation, and the earlier pointer was removed above, so that two never stand at
    // once.
    return spawnedAnimation = (animation ? animation : tutorial_Animation)->StartAnim(target, needCameraMove);
}

void TutorialStep::OfferDockButton(std::size_t index, Vec2 pointerOffset) {
    const Ref<GameObject> button = TutorialTargets::DockButton(index);
    RaiseBox();
    button->SetActive(true);
    // The offset is relative to where StartAnim put the pointer, so it is added afterwards.
    Point(button, false)->transform.position += pointerOffset;
    Offer({button});
}

void TutorialStep::OfferDrag(const Ref<GameObject>& base, const Ref<EnumSo_ResourceType>& product,
                             const Ref<Tutorial_Animation>& animation) {
    // Can be called repeatedly: nothing happens while the icon is in sight, and once it is hidden
    // or gone the offer is made again.
    if (guided && guided->IsActiveInHierarchy())
        return;
    if (!TutorialTargets::ProductIcon(product))
        base->GetComponent<Base_Selectable>()->BaseSelected();
    // Looked up again, since selecting the base may have brought the icon up. If it is still
    // missing, guided is null, Spotlight skips it, and the next call tries once more.
    guided = TutorialTargets::ProductIcon(product);
    // The option bar would lie across the way.
    soCommand_Player->soCommand_UiPanels->Close_IntialOption();

    // The icon, the slots and the base's plots are lit together, because the drag starts on one of
    // them and ends on another.
    Targets targets{guided};
    for (const auto& slot : Scene::FindAll<Ui_ResourceMakerSlut>())
        targets.emplace_back(&slot->Owner());
    for (const auto& plot : base->GetComponentsInChildren<SingleFarm_ResourceMaker>())
        targets.emplace_back(&plot->Owner());
    Offer(targets);
    Point(base, true, animation);
}
