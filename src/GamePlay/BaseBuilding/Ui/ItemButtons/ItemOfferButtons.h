#pragma once

#include "Engine/Prelude.h"

class GameEvent;
class SoCommand_CosAndItemHandler;
class SoCommand_ItemInventoryHandler;
class SoCommand_UiPanels;

// The buy and the apply button serve whichever list is open: the decorations or the collection.
class ItemOfferButton : public Component {
public:
    Ref<SoCommand_CosAndItemHandler> soCommand_CosAndItemHandler;
    Ref<SoCommand_ItemInventoryHandler> soCommand_ItemInventoryHandler;
    Ref<SoCommand_UiPanels> soCommand_UiPanels;

protected:
    void KeepPreview(bool isBuyButton);
};

class Ui_BuyButtonForItem : public ItemOfferButton {
public:
    void Button_Buy() { KeepPreview(true); }

protected:
    void OnCreated() override;
};

class Ui_ApplyButtonForItem : public ItemOfferButton {
public:
    Ref<GameEvent> gameEvent_UpgradeItem;

    void Button_ApplyItem();

protected:
    void OnCreated() override;
};
