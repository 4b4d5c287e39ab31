#pragma once

#include "Engine/Prelude.h"

class EnumSo_ResourceType;
class PlayerResources_SO;
class ResourceMaker;
class Ui_ChangeImage;
struct ProducedResourcesRepository;

// The bubble over a base that has something to collect: one icon for each kind. It hides with its last icon, and starts
// empty whenever it is shown. A tap on it collects all.
class ResourceMakerNotifyBox : public Component {
public:
    Ref<Ui_ChangeImage> prefab_resource;
    Ref<GameObject> parent;
    Ref<PlayerResources_SO> playerResources_SO;
    // The one that made it.
    Ref<ResourceMaker> maker;

    // The icon that now stands for the unit.
    Ref<GameObject> SpawnResourceIcons(const ProducedResourcesRepository& unit);
    // One of the units that the icon stands for was collected.
    void RemoveResourceIcon(const Ref<GameObject>& icon);
    void CollectAll();

protected:
    void OnEnabled() override;

private:
    struct Entry {
        Ref<EnumSo_ResourceType> kind;
        Ref<GameObject> icon;
        int count = 0;
    };

    std::vector<Entry> iconsByType;
};
