#pragma once

#include "Engine/Prelude.h"

class BaseSelected_EventSo;
class Base_DataContainer;
class DialoguePrefab;
class EnumSo_Base;
class EnumSo_ResourceType;
class EventSo_RsourcemakerProducingStarted;
class SoCommand_BaseRegistry;
class SoCommand_Player;
class Tutorial_Animation;
struct ResourceMakerProducingEventData;

// Steers a story dialogue from beside its DialoguePrefab, with one pointer at a time.
class DialogueCompanion : public Component {
protected:
    void OnCreated() override;
    void OnFrame() override;
    void OnDestroyed() override { ::Destroy(spawnedAnimation); }

    // Once for each page that the dialogue names, so that pages can be added and removed around it.
    virtual void OnPage(std::string_view name) = 0;

    // The current page's name; empty on a page without one.
    const std::string& PageName() const { return pageName; }
    // Takes the last pointer away, and makes none without a target.
    void Point(Tutorial_Animation& animation, const Ref<GameObject>& target, bool needCameraMove);
    void HideBox() const;
    void TurnPage() const;

private:
    Ref<DialoguePrefab> dialoguePrefab;
    Ref<GameObject> spawnedAnimation;
    int page = -1;
    std::string pageName;
};

// Leads to the carpentry, and gets out of the way until a plank is being made.
class Dialogue_AfterFirstWordGame : public DialogueCompanion {
public:
    Ref<Tutorial_Animation> tutorial_Animation_TapBase;
    Ref<Tutorial_Animation> tutorial_Animation_DragPlank;
    Ref<EventSo_RsourcemakerProducingStarted> eventSo_RsourcemakerProducingStarted;
    Ref<SoCommand_Player> soCommand_Player;
    Ref<EnumSo_ResourceType> woodPlank;

protected:
    void OnEnabled() override;
    void OnPage(std::string_view name) override;

private:
    void OnProductionStarted(const ResourceMakerProducingEventData& started) const;
};

// Ends by pointing at the garage until it is selected.
class Dialogue_AfterMosqueUpgrade : public DialogueCompanion {
public:
    Ref<Tutorial_Animation> tutorial_Animation;
    Ref<SoCommand_BaseRegistry> soCommand_BaseRegistry;
    Ref<EnumSo_Base> enumSo_Base_Garage;
    Ref<BaseSelected_EventSo> baseSelected_EventSo;

protected:
    void OnEnabled() override;
    void OnPage(std::string_view name) override;

private:
    void OnBaseSelected(const Ref<Base_DataContainer>& base) const;
};
