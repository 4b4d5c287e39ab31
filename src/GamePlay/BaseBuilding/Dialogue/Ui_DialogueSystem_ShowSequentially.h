#pragma once

#include "GamePlay/Shared/Dialogue/DialoguePager.h"

class DialogueFinished_EventSo;
class DialogueStarted_EventSo;

// The village's dialogue box. It shows each dialogue that is started, and announces its end once the box has gone.
class Ui_DialogueSystem_ShowSequentially : public DialoguePager {
public:
    Ref<DialogueFinished_EventSo> dialogueFinished_EventSo;
    Ref<DialogueStarted_EventSo> dialogueStarted_EventSo;
    // Keeps touches from the village, except on a page that waits for the player to do something there.
    Ref<GameObject> backdrop;

protected:
    void OnEnabled() override;

    void Close() override;
    Ref<GameObject> CreateDetail(const Dialogue& page) override;
    void OnPageShown(const Dialogue& page) override;
    void OnPageTurned() override { Log::Info("NextPage"); }

private:
    Task<> initialize(Ref<DialougeSettings_BaseClass> dialogue);
    Task<> CreateCompanion();
    Routine FinishAfterDespawn();

    Ref<GameObject> dialoguePrefab;
};
