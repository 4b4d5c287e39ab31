/*
 * Holds the open dialogue's panel and pager, which the companion scripts on the same object read.
 */
#include "GamePlay/BaseBuilding/Dialogue/DialoguePrefab.h"

#include "Engine/Assets/Describe.h"

DESCRIBE(DialoguePrefab, Component) {}

void DialoguePrefab::Initialize(const Ref<GameObject>& panel, const Ref<Ui_DialogueSystem_ShowSequentially>& pager) {
    dialoguePanel = panel;
    ui_DialogueSystem_ShowSequentially = pager;
}
