#pragma once

#include "Engine/Prelude.h"

class Ui_DialogueSystem_ShowSequentially;

// The root of a dialogue's companion: what the scripts beside it know of the open dialogue.
class DialoguePrefab : public Component {
public:
    // Both empty until Initialize.
    Ref<GameObject> dialoguePanel;
    Ref<Ui_DialogueSystem_ShowSequentially> ui_DialogueSystem_ShowSequentially;

    void Initialize(const Ref<GameObject>& panel, const Ref<Ui_DialogueSystem_ShowSequentially>& pager);
};
