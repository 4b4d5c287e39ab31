#pragma once

#include "DataAssets/BaseBuilding/Dialogue/DialougeSettings_BaseClass.h"

class Animator;
class BaseSelected_EventSo;
class DockMenuOpenRequested_EventSo;
class Image;
class Text;
class TextTypewriterEffect;

// Shows a dialogue page by page, for both the village's box and the tutorial's. They differ in how they open and close.
class DialoguePager : public Component {
public:
    Ref<DialougeSettings_BaseClass> DialougeSettings;
    Ref<GameObject> dialoguePanel;
    Ref<Animator> animator_uiBox;
    // Has the state "NextPage".
    Ref<Animator> animator_Character;
    // What stands on each side of the box; one side is shown at a time.
    Ref<GameObject> right, left;
    // Each is the child of a name plate, which is shown with its side.
    Ref<Text> text_characterName_Right, text_characterName_Left;
    Ref<Image> image_RightCharacter, image_LeftCharacter;
    // Invites a tap; hidden on a page that waits for something else.
    Ref<GameObject> nextMark;
    Ref<BaseSelected_EventSo> baseSelected_EventSo;
    Ref<DockMenuOpenRequested_EventSo> dockMenuOpenRequested_EventSo;

    // The page's index, after its callbacks have run.
    Event<int> PageShown;

    int PageIndex() const { return pageIndex; }
    // A moment later, turns the page if its exit condition is met. On a page without one, it first completes a text
    // that is still being typed. Requests during that moment are ignored.
    void NextDialoguePage();

protected:
    void OnCreated() override;
    void OnEnabled() override;

    // Needs a dialogue.
    void ShowFirstPage();
    // Takes no more requests until the next ShowFirstPage.
    void StopPaging();
    void DestroyDetail() { ::Destroy(detail); }

    // The last page has been left.
    virtual void Close() = 0;
    // The caller mirrors it for the left side.
    virtual Ref<GameObject> CreateDetail(const Dialogue& page) = 0;
    virtual void OnPageShown(const Dialogue& /*page*/) {}
    virtual void OnPageTurned() {}

private:
    const Dialogue& CurrentPage() const { return DialougeSettings->dialogues.at(pageIndex); }
    Routine TurnPage();
    bool MayLeavePage();
    void RetryExitCondition();
    void ShowCurrentPage();
    void ShowSpeaker(const Dialogue& page);
    void ShowDetail(const Dialogue& page);

    Ref<TextTypewriterEffect> textTypewriterEffect;
    Ref<GameObject> detail;
    Routine turning;
    int pageIndex = 0;
    bool isPaging = false;
};
