#pragma once

#include "Engine/Prelude.h"

class Text;

// The name label that a base shows while it is selected.
class Base_ShowBaseInformation : public Component {
public:
    // As the player reads it.
    std::string BaseName;
    Ref<Text> text_baseName;
    // A second copy of the name behind the first, for a label that has no outline of its own. May be empty.
    Ref<Text> text_baseName_ouline;
    Ref<GameObject> BaseInfoPanel;

    void showInfo();
    void Deselect();
    void setText();

protected:
    void OnFirstFrame() override;
};
