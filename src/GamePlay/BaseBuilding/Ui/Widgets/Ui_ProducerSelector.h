#pragma once

#include "Engine/Prelude.h"

class EnumSo_ResourceType;
class SoCommand_BaseRegistry;
class SoCommand_Player;

// For a button that selects the base that makes a resource and brings the camera onto it.
class Ui_ProducerSelector : public Component {
public:
    Ref<SoCommand_Player> soCommand_Player;
    Ref<SoCommand_BaseRegistry> soCommand_BaseRegistry;
    Ref<::EnumSo_ResourceType> EnumSo_ResourceType;

    // Lifts any limit on which bases may be selected.
    void SelectProducer();
};
