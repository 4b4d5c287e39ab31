/*
 * Declares a component wired through assets alone: one event to hear, one to raise, and the page
 * to send with it.
 */
#pragma once

#include "Engine/Prelude.h"

class Base_DataContainer;
class BaseSelected_EventSo;
class DockMenuOpenRequested_EventSo;
class EnumSo_DockMenu;

// Opens the inventory page when the player taps the storeroom.
class Ui_OpenInventoryOnInventoryBaseSelected : public Component {
public:
    // Must be set before the component is enabled, because OnEnabled subscribes through it.
    Ref<BaseSelected_EventSo> baseSelectedEvent;
    Ref<DockMenuOpenRequested_EventSo> dockMenuOpenRequestedEvent;
    Ref<EnumSo_DockMenu> inventoryPanelType;

protected:
    void OnEnabled() override;

private:
    void HandleBaseSelected(const Ref<Base_DataContainer>& base);
};
