#pragma once

#include "GamePlay/BaseBuilding/Ui/ItemButtons/ItemButtonPart.h"

class Image;
class SoCommand_CosAndItemHandler;
class SoCommand_ItemInventoryHandler;
class Text;

// Shows an item's name, picture and lock, and lights up while the item is being tried on.
class Ui_ItemButton_Face : public ItemButtonPart {
public:
    Ref<SoCommand_CosAndItemHandler> soCommand_CosAndItemHandler;
    Ref<SoCommand_ItemInventoryHandler> soCommand_ItemInventoryHandler;
    Ref<Text> title;
    Ref<Image> picture;
    Ref<GameObject> shownWhilePreviewed;

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void Show(const auto& item);
    bool IsPreviewed() const;
};
