#pragma once

#include "GamePlay/BaseBuilding/Ui/ItemButtons/ItemButtonPart.h"

class SoCommand_BaseSelected;

// Ticks the item that stands on the selected base.
class UI_ItemButton_LoadAppliedState : public ItemButtonPart {
public:
    Ref<SoCommand_BaseSelected> soCommand_BaseSelected;
    Ref<GameObject> tick;

    void SetTick(bool isShown) { tick->SetActive(isShown); }

protected:
    void OnFirstFrame() override;
};

// Marks an item that has been bought.
class Ui_ItemButton_LoadPurchaseState : public ItemButtonPart {
public:
    Ref<GameObject> tick;

    // 1 once bought.
    int LoadPurchaseState(const Ref<Item_DataContainer>& item) const;
    int LoadPurchaseState(const Ref<ItemInventory_So>& item) const;

protected:
    void OnFirstFrame() override;
};

// Switches a button between its locked and its open look.
class Ui_ItemButton_SetLockState : public Component {
public:
    Ref<GameObject> _lock;
    Ref<GameObject> unlock;

    void SetLockState(bool isLocked);
};
