#pragma once

#include "Engine/Prelude.h"

class Base_DataContainer;
class BaseMosque_So;
class BaseUpgraded_EventSo;
class SoCommand_BaseSelected;
class SoCommand_PlayerPrefs;
class UpgradePanelOpened_EventSo;

// The hint on a base level whose upgrade the mosque allows. It comes as soon as the mosque reaches the level, and goes
// for good once the player has opened that upgrade's panel. It sits on a child of the base, which it removes at the
// final level. While another base is selected it steps back, so that nothing of the world stands in that base's
// options.
class OnBase_UpgradeAvailableIndicator : public Component {
public:
    Ref<GameObject> icons;
    Ref<SoCommand_PlayerPrefs> soCommand_PlayerPrefs;
    Ref<UpgradePanelOpened_EventSo> upgradePanelOpened_EventSo;
    Ref<BaseUpgraded_EventSo> baseUpgraded_EventSo;
    Ref<BaseMosque_So> baseMosque_So;
    Ref<SoCommand_BaseSelected> soCommand_BaseSelected;

    void SetIconsActive(bool isActive);

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnFirstFrame() override;
    void OnAfterFrame() override;

private:
    std::string HintKey() const;
    void Refresh();
    void OnPanelOpened(const Ref<Base_DataContainer>& base);
    void OnBaseUpgraded(const Ref<Base_DataContainer>& base);

    Ref<Base_DataContainer> base_DataContainer;
    // Whether the hint is due, whatever the selection.
    bool due = false;
};
