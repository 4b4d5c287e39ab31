#pragma once

#include "Engine/Prelude.h"

class CheatItemUI_Resource;
class InputField;
class PlayerResources_SO;

// Lists every resource of the store for the developer to change.
class Cheat_ResourcePanel : public Component {
public:
    Ref<PlayerResources_SO> playerResources;
    Ref<CheatItemUI_Resource> rowTemplate;
    Ref<GameObject> content;
    // Optional.
    Ref<InputField> searchInput;

protected:
    void OnFirstFrame() override;

private:
    void Spawn();
    void Hook();
    void RefreshAll();
    void Search(const std::string& text);

    std::vector<Ref<CheatItemUI_Resource>> items;
};
