/*
 * Lets a story dialogue point at things in the village and wait for the player to act. The base
 * class watches the pager's page index and passes the name of a newly reached page to OnPage,
 * where the derived classes place a pointer or hide the box. Game events then turn the page
 * through TurnPage. The pager and panel come from the DialoguePrefab on the same object.
 */
#include "GamePlay/BaseBuilding/Dialogue/DialogueCompanions.h"

#include "DataAssets/BaseBuilding/SoCommand/SoCommand_BaseRegistry.h"
#include "DataAssets/Shared/CustomEvent/Channels.h"
#include "DataAssets/Shared/EnumSo/EnumSo.h"
#include "DataAssets/Shared/SoCommand/SoCommand_Player.h"
#include "Engine/Assets/Describe.h"
#include "GamePlay/BaseBuilding/Base/Base_DataContainer.h"
#include "GamePlay/BaseBuilding/Dialogue/DialoguePrefab.h"
#include "GamePlay/BaseBuilding/Dialogue/Ui_DialogueSystem_ShowSequentially.h"
#include "GamePlay/Shared/Tutorial/TutorialTargets.h"
#include "GamePlay/Shared/Tutorial/Tutorial_Animation.h"

DESCRIBE(Dialogue_AfterFirstWordGame, Component) {
    FIELDS(tutorial_Animation_TapBase, tutorial_Animation_DragPlank, eventSo_RsourcemakerProducingStarted,
           soCommand_Player, woodPlank);
}
DESCRIBE(Dialogue_AfterMosqueUpgrade, Component) {
    FIELDS(tutorial_Animation, soCommand_BaseRegistry, enumSo_Base_Garage, baseSelected_EventSo);
}

void DialogueCompanion::OnCreated() {
    dialoguePrefab = GetComponent<DialoguePrefab>();
}

void DialogueCompanion::OnFrame() {
    // While a loading screen holds the time, the village's bases are still arriving.
    const auto& pager = dialoguePrefab->ui_DialogueSystem_ShowSequentially;
    // A page met while time stands still is not recorded, so it is reported on the first frame
    // after time runs again. The same holds for pages before the pager arrives.
    if (!pager || !pager->DialougeSettings || pager->PageIndex() == page || Time::Scale() == 0)
        return;
    // Stored before OnPage, so a page is reported once and not on every frame.
    page = pager->PageIndex();
    const auto& pages = pager->DialougeSettings->dialogues;
    // An index past the last page gives an empty name: with three pages, index 3 does.
    pageName = page < std::ssize(pages) ? pages[page].Name : "";
    if (!pageName.empty())
        OnPage(pageName);
}

// Destroying comes first, so a missing target still clears the previous page's pointer.
void DialogueCompanion::Point(Tutorial_Animation& animation, const Ref<GameObject>& target, bool needCameraMove) {
    ::Destroy(spawnedAnimation);
    if (target)
        spawnedAnimation = animation.StartAnim(target, needCameraMove);
}

// Called from OnPage, which runs only once the pager is there; Initialize sets the panel together
// with it.
void DialogueCompanion::HideBox() const {
    dialoguePrefab->dialoguePanel->SetActive(false);
}

// The derived classes listen from OnEnabled, so an event can come before the pager is set.
void DialogueCompanion::TurnPage() const {
    if (const auto& pager = dialoguePrefab->ui_DialogueSystem_ShowSequentially)
        pager->NextDialoguePage();
}

void Dialogue_AfterFirstWordGame::OnEnabled() {
    Listen(eventSo_RsourcemakerProducingStarted->OnStarted, &Dialogue_AfterFirstWordGame::OnProductionStarted);
}

void Dialogue_AfterFirstWordGame::OnPage(std::string_view name) {
    if (name == "OfferCarpentry") {
        soCommand_Player->PlayerGoToCarpentry();
        Point(*tutorial_Animation_TapBase, TutorialTargets::Carpentry(), false);
    } else if (name == "OfferPlank") {
        // This replaces the tap pointer that OfferCarpentry may have left on the same target.
        Point(*tutorial_Animation_DragPlank, TutorialTargets::Carpentry(), false);
        HideBox();
    }
}

// Both tests are needed: production can start on another page, and on this page another resource
// may be started, which must not count as the plank.
void Dialogue_AfterFirstWordGame::OnProductionStarted(const ResourceMakerProducingEventData& started) const {
    if (PageName() == "OfferPlank" && started.ResourceType == woodPlank)
        TurnPage();
}

void Dialogue_AfterMosqueUpgrade::OnEnabled() {
    Listen(baseSelected_EventSo->OnEvent_BaseSelected, &Dialogue_AfterMosqueUpgrade::OnBaseSelected);
}

void Dialogue_AfterMosqueUpgrade::OnPage(std::string_view name) {
    if (name != "OfferGarage")
        return;
    // The box would otherwise stay open while the player has to find and tap the garage.
    HideBox();
    Point(*tutorial_Animation, soCommand_BaseRegistry->GetBaseTransform(enumSo_Base_Garage), true);
}

// The garage is looked up at each selection and compared by BaseName, so the two references need
// not be the same object. While none is registered, no page turns.
void Dialogue_AfterMosqueUpgrade::OnBaseSelected(const Ref<Base_DataContainer>& base) const {
    const auto garage = soCommand_BaseRegistry->GetBase(enumSo_Base_Garage);
    if (garage && garage->BaseName == base->BaseName)
        TurnPage();
}
