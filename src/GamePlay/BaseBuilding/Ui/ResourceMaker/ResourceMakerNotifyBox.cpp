/*
 * Groups collectable units by kind, so that each kind has one icon and a count of the units behind
 * it. Spawning raises the count, removing lowers it, and the icon goes when it reaches zero.
 */
#include "GamePlay/BaseBuilding/Ui/ResourceMaker/ResourceMakerNotifyBox.h"

#include "DataAssets/Shared/Resources/PlayerResources_SO.h"
#include "Engine/Assets/Describe.h"
#include "GamePlay/BaseBuilding/Base/ResourceMaker/ResourceMaker.h"
#include "GamePlay/BaseBuilding/Ui/Widgets/Ui_ChangeImage.h"

DESCRIBE(ResourceMakerNotifyBox, Component) {
    FIELDS(prefab_resource, parent, playerResources_SO);
    OPERATIONS(CollectAll);
}

void ResourceMakerNotifyBox::OnEnabled() {
    // The list is emptied before the icons go, so none of them can be found again.
    for (const Entry& entry : std::exchange(iconsByType, {}))
        ::Destroy(entry.icon);
}

Ref<GameObject> ResourceMakerNotifyBox::SpawnResourceIcons(const ProducedResourcesRepository& unit) {
    auto entry = std::ranges::find(iconsByType, unit.EnumSo_ResourceType, &Entry::kind);
    if (entry == iconsByType.end()) {
        const Ref<Ui_ChangeImage> icon = Instantiate(prefab_resource, parent);
        icon->ChangeImage(playerResources_SO->GetSprite(unit.EnumSo_ResourceType));
        entry = iconsByType.insert(entry, {unit.EnumSo_ResourceType, &icon->Owner()});
    }
    // A new entry starts at 0, so three units of one kind share an icon with a count of 3.
    ++entry->count;
    return entry->icon;
}

void ResourceMakerNotifyBox::RemoveResourceIcon(const Ref<GameObject>& icon) {
    const auto entry = std::ranges::find(iconsByType, icon, &Entry::icon);
    // An icon left from before the box was last shown is no longer listed, and is ignored.
    if (entry == iconsByType.end() || --entry->count > 0)
        return;
    ::Destroy(icon);
    iconsByType.erase(entry);
    if (iconsByType.empty())
        Owner().SetActive(false);
}

void ResourceMakerNotifyBox::CollectAll() {
    if (maker)
        maker->CollectAll();
}
