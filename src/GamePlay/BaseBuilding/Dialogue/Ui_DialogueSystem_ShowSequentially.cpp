/*
 * Shows a dialogue page by page in a box, with an optional companion object that is loaded beside
 * it. The start event opens the first page and then loads the companion; closing plays the despawn
 * animation, clears everything away and raises the finish event. BaseBuildingManager_Dialogue
 * waits for that event before it starts the next dialogue.
 */
#include "GamePlay/BaseBuilding/Dialogue/Ui_DialogueSystem_ShowSequentially.h"

#include "DataAssets/Shared/CustomEvent/Channels.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Assets/Describe.h"
#include "GamePlay/BaseBuilding/Dialogue/DialoguePrefab.h"
#include "GamePlay/Shared/AssetLoader/LoadAsset_Addressable.h"

DESCRIBE(Ui_DialogueSystem_ShowSequentially, DialoguePager) {
    FIELDS(dialogueFinished_EventSo, dialogueStarted_EventSo, backdrop);
}

void Ui_DialogueSystem_ShowSequentially::OnEnabled() {
    DialoguePager::OnEnabled();
    Listen(dialogueStarted_EventSo->OnDialougeStarted, &Ui_DialogueSystem_ShowSequentially::initialize);
}

Task<> Ui_DialogueSystem_ShowSequentially::initialize(Ref<DialougeSettings_BaseClass> dialogue) {
    DialougeSettings = dialogue;
    if (!dialogue) {
        Log::Error(" DialogueSettings is NULL");
        // Paging stops before the event is raised, because a listener may start the next dialogue
        // during the call.
        StopPaging();
        dialogueFinished_EventSo->Rise(Owner());
        co_return;
    }
    // The first page does not wait for the companion, which may take several frames to load.
    ShowFirstPage();
    if (dialogue->dialogues.empty())
        co_return;
    if (dialogue->dialoguePrefab)
        co_await CreateCompanion();
    animator_uiBox->Play("TutorialBoxSpawn");
}

Task<> Ui_DialogueSystem_ShowSequentially::CreateCompanion() {
    // Pages turned during the load are not reported to the companion later; it begins with the
    // page that is current when Initialize runs.
    dialoguePrefab = co_await LoadAsset_Addressable::InstantiateAsync(DialougeSettings->dialoguePrefab, &Owner());
    if (dialoguePrefab)
        dialoguePrefab->GetComponent<DialoguePrefab>()->Initialize(dialoguePanel, this);
}

Ref<GameObject> Ui_DialogueSystem_ShowSequentially::CreateDetail(const Dialogue& page) {
    return Instantiate(page.PrefabDetail, &Owner());
}

void Ui_DialogueSystem_ShowSequentially::OnPageShown(const Dialogue& page) {
    // The backdrop is shown only on pages without an ExitCondition.
    backdrop->SetActive(!page.ExitCondition);
    if (!page.VantorEvent_Enforce.calls.empty())
        Log::Info("invokePageEvent()");
}

// Returns while the despawn animation is still playing; FinishAfterDespawn does the rest once its
// length has passed.
void Ui_DialogueSystem_ShowSequentially::Close() {
    animator_uiBox->Play("DialougeBoxDespawn");
    FinishAfterDespawn();
    Log::Info("Dialogue Finished");
}

Routine Ui_DialogueSystem_ShowSequentially::FinishAfterDespawn() {
    co_await Seconds(animator_uiBox->Length());
    dialoguePanel->SetActive(false);
    DestroyDetail();
    LoadAsset_Addressable::ReleaseInstance(dialoguePrefab);
    // Raised last: the manager may start the next dialogue in this very call, and clearing up
    // afterwards would hide the new dialogue's panel and destroy its detail.
    dialogueFinished_EventSo->Rise(Owner());
}
