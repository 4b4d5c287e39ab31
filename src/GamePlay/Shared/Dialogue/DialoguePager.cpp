/*
 * Steps through a dialogue, with pageIndex and isPaging as its state. A request, made directly or
 * by one of two game events, starts the TurnPage routine, which waits briefly, asks MayLeavePage
 * and then shows the next page. Past the last page, paging stops and Close is called. Derived
 * classes begin with ShowFirstPage and supply Close and the detail object.
 */
#include "GamePlay/Shared/Dialogue/DialoguePager.h"

#include "DataAssets/BaseBuilding/Dialogue/TutorialConditions.h"
#include "DataAssets/Shared/CustomEvent/Channels.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Assets/Describe.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "GamePlay/Shared/Dialogue/TextTypewriterEffect.h"

namespace {

// Long enough for a quick tap to have done what the page's condition asks.
constexpr float turnDelay = 0.12f;

} // namespace

DESCRIBE(DialoguePager, Component) {
    FIELDS(DialougeSettings, dialoguePanel, animator_uiBox, animator_Character, right, left, text_characterName_Right,
           text_characterName_Left, image_RightCharacter, image_LeftCharacter, nextMark, baseSelected_EventSo,
           dockMenuOpenRequested_EventSo);
    OPERATIONS(NextDialoguePage);
}

void DialoguePager::OnCreated() {
    textTypewriterEffect = GetComponent<TextTypewriterEffect>();
}

void DialoguePager::OnEnabled() {
    Listen(baseSelected_EventSo->OnEvent_BaseSelected, &DialoguePager::RetryExitCondition);
    Listen(dockMenuOpenRequested_EventSo->OnOpenRequested, &DialoguePager::RetryExitCondition);
}

void DialoguePager::ShowFirstPage() {
    // A turn still waiting from an earlier run would find isPaging true again and could move this
    // run off its first page.
    turning.Stop();
    pageIndex = 0;
    isPaging = true;
    dialoguePanel->SetActive(true);
    ShowCurrentPage();
}

void DialoguePager::StopPaging() {
    isPaging = false;
}

void DialoguePager::NextDialoguePage() {
    if (isPaging && !turning.IsRunning())
        turning = TurnPage();
}

// A slow press selects its base or clicks its button only after the turn that it asked for has been refused.
void DialoguePager::RetryExitCondition() {
    // isPaging is tested first: after the last page pageIndex is out of range, and at() in
    // CurrentPage would throw. Pages without a condition are left out, or these events would skip
    // their text or turn them.
    if (isPaging && CurrentPage().ExitCondition)
        NextDialoguePage();
}

Routine DialoguePager::TurnPage() {
    co_await Seconds(turnDelay);
    // Paging may have been stopped during the wait, so it is tested again here, before the current
    // page is read.
    if (!isPaging || !MayLeavePage())
        co_return;
    ++pageIndex;
    ShowCurrentPage();
    animator_Character->Play("NextPage");
    // This also runs after the last page has been left, when Close has already been called.
    OnPageTurned();
}

// An exit condition decides alone, even while the text is still being typed. Without one, a
// request during typing completes the text and is refused, so it takes another request to turn the
// page.
bool DialoguePager::MayLeavePage() {
    if (const auto& condition = CurrentPage().ExitCondition)
        return condition->IsCompleted();
    if (!textTypewriterEffect->IsPlaying())
        return true;
    textTypewriterEffect->Skip();
    return false;
}

void DialoguePager::ShowCurrentPage() {
    // A dialogue of 3 pages shows indices 0 to 2 and closes at 3. Paging stops before Close, so no
    // later request reads a page beyond the end.
    if (pageIndex >= std::ssize(DialougeSettings->dialogues)) {
        StopPaging();
        return Close();
    }
    const Dialogue& page = CurrentPage();
    textTypewriterEffect->Play(page.DialogueText);
    nextMark->SetActive(!page.ExitCondition);
    ShowSpeaker(page);
    ShowDetail(page);
    // The page's text, speaker and detail are in place before content's callbacks run. The derived
    // class hears of the page next, and the listeners of PageShown last.
    page.VantorEvent_Enforce.Invoke();
    OnPageShown(page);
    PageShown.Raise(pageIndex);
}

void DialoguePager::ShowSpeaker(const Dialogue& page) {
    const bool onLeft = page.CharacterSide == E_CharacterSide::Left;
    const Dialogue_CharacterData_So& speaker = *page.dialogue_CharacterData;
    (onLeft ? text_characterName_Left : text_characterName_Right)->SetText(speaker.Name);
    (onLeft ? image_LeftCharacter : image_RightCharacter)->sprite = speaker.Pose(page.BodyState);
    text_characterName_Left->Owner().Parent()->SetActive(onLeft);
    text_characterName_Right->Owner().Parent()->SetActive(!onLeft);
    left->SetActive(onLeft);
    right->SetActive(!onLeft);
}

void DialoguePager::ShowDetail(const Dialogue& page) {
    // The previous page's detail goes even when the new page has none.
    DestroyDetail();
    if (!page.PrefabDetail)
        return;
    detail = CreateDetail(page);
    // An x scale of -1 mirrors the detail for the left side. The whole scale is replaced, so one
    // set on the object earlier does not count.
    detail->transform.scale = {page.CharacterSide == E_CharacterSide::Left ? -1 : 1, 1};
}
