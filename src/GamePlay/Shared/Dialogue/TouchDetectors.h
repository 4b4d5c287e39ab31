#pragma once

#include "Engine/Prelude.h"

class Tutorial_ShowDialogues;
class Ui_DialogueSystem_ShowSequentially;

// A touch anywhere on the screen asks the pager for its next page. Put them on the box, so that they rest with it.

class DialoguePrefab_TouchDetector : public Component {
public:
    Ref<Ui_DialogueSystem_ShowSequentially> ui_DialogueSystem_ShowSequentially;

protected:
    void OnFrame() override;
};

class Tutorial_TouchDetector : public Component {
public:
    Ref<Tutorial_ShowDialogues> tutorial_ShowDialogues;

protected:
    void OnFrame() override;
};
