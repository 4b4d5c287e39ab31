#pragma once

#include "Engine/Prelude.h"

class Base_DataContainer;
class Base_Mosque_HomeNeeded;
class BaseUpgraded_EventSo;
class SoCommand_BaseSelected;
class SpriteRenderer;

// The icon on a base whose upgrade needs exactly the mosque's present level. It sits on a child of the base, and steps
// back like the upgrade hint while another base shows its options.
class Base_UpgradePermission : public Component {
public:
    std::string mosqueBaseName;
    Ref<GameObject> Icon_UpgradePermission;
    // Lifted above the base's decorations once those have been restored.
    std::vector<Ref<SpriteRenderer>> icons;
    Ref<BaseUpgraded_EventSo> baseUpgraded_EventSo;
    Ref<SoCommand_BaseSelected> soCommand_BaseSelected;

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnAfterFrame() override;

private:
    void FollowMosque(const Ref<Base_DataContainer>& base);
    Routine FindMosque();
    Routine LiftIcons();

    Ref<Base_DataContainer> base_DataContainer;
    Ref<Base_Mosque_HomeNeeded> base_Mosque_HomeNeeded;
    bool due = false;
};
