#pragma once

#include <bitset>

#include "Engine/Prelude.h"

class BlackMask_Manager;
class EnumSo_ResourceType;
class EventSo_SceneLoaded;
class SoCommand_Player;
class SoCommand_SceneManager;
class Tutorial_Animation;
class Tutorial_ShowDialogues;

// What the steps share. A step stands beside its pager and its pointer component, and ends when the pager's box
// closes. Its object has a child "Shield", and the pager's panel the children "Shade" and "Box".
//
// Two rules keep a player from being stranded. A step begins only once the village is there, and goes by what it finds
// in it, so it can be taken up after any restart. And a shield takes every touch except while the step offers a target,
// when the spotlight takes all those that miss it.
class TutorialStep : public Component {
public:
    // Run when it begins, once the player's permissions have been taken away. They assume nothing of earlier steps,
    // which may have been played in another launch.
    Callbacks preparations;
    // Says what to do while the step waits with its box hidden; optional.
    Ref<GameObject> hint;
    Ref<EventSo_SceneLoaded> eventSo_SceneLoaded;
    Ref<SoCommand_SceneManager> soCommand_SceneManager;
    Ref<SoCommand_Player> soCommand_Player;

protected:
    using Targets = std::vector<Ref<GameObject>>;

    void OnCreated() override;
    // An override calls this one too.
    void OnEnabled() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroyed() override { RemovePointer(); }

    // Anew after every load of the village.
    virtual void Begin() { Show(); }
    // Every frame from then on, until the box is shown or closed.
    virtual void Wait() {}
    // The first time that each named page is shown, after its callbacks. The lesson names the pages that a step acts
    // on, so that talk can be added or taken out around them.
    virtual void OnPage(std::string_view /*name*/) {}

    bool HasBegun() const { return begun; }
    bool IsWaiting() const;
    Tutorial_ShowDialogues& Pager() const { return *tutorial_ShowDialogues; }
    GameObject& Visual() const;
    bool IsOffering() const { return !shield->IsActive(); }
    // From the first page.
    void Show();
    // Clear of the dock.
    void RaiseBox() const;
    // Over the head of an open dock page, clear of the content below it.
    void RaiseBoxOverPage() const;
    void LowerBox() const;

    // Lights these, with all that is below them, in place of what was lit before. Missing ones are left out.
    void Spotlight(const Targets& targets);
    // The same, and lets the player touch them.
    void Offer(const Targets& targets);
    // Offers one target and points at it, and says whether that is new. With none, it does as Withdraw.
    bool Guide(const Ref<GameObject>& target, bool needCameraMove = false,
               const Ref<Tutorial_Animation>& animation = nullptr);
    // No pointer, no spotlight, and the shield up.
    void Withdraw();
    void HideSpotlight() const;

    // Replaces the pointer, by default with one of the step's own; empty without a target.
    Ref<GameObject> Point(const Ref<GameObject>& target, bool needCameraMove,
                          Ref<Tutorial_Animation> animation = nullptr);
    void RemovePointer() const { ::Destroy(spawnedAnimation); }
    // Raises the box, and offers that button with the pointer moved so far from its middle.
    void OfferDockButton(std::size_t index, Vec2 pointerOffset);
    // Keeps the base's panel open, and offers the drag from the product's icon to its slots or plots. Call it every
    // frame.
    void OfferDrag(const Ref<GameObject>& base, const Ref<EnumSo_ResourceType>& product,
                   const Ref<Tutorial_Animation>& animation = nullptr);

private:
    bool IsInVillage() const;
    void OnSceneLoaded();
    Task<> BeginInVillage();
    void TakePermissionsAway() const;
    void OnPageShown(int index);

    Ref<Tutorial_ShowDialogues> tutorial_ShowDialogues;
    Ref<Tutorial_Animation> tutorial_Animation;
    Ref<BlackMask_Manager> blackMaskManager;
    Ref<GameObject> shield, gmBlackGradiant, rectTransform;
    Ref<GameObject> spawnedAnimation;
    // What Guide or OfferDrag leads to.
    Ref<GameObject> guided;
    Task<> beginning;
    std::bitset<256> pagesDone;
    float restingBoxY = 0;
    bool begun = false;
    bool shown = false;
};
