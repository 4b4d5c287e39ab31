/*
 * Fills in a short-lived sign and schedules its removal, so the caller need not keep track of it.
 */
#include "GamePlay/BaseBuilding/Ui/ResourceMaker/Ui_CollectedGood.h"

#include "Engine/Assets/Describe.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"

DESCRIBE(Ui_CollectedGood, Component) {
    FIELDS(icon, count, lifetime);
}

void Ui_CollectedGood::Show(const Ref<Sprite>& sprite, int amount) {
    icon->sprite = sprite;
    count->SetText(fmt::format("+{}", amount));
    Owner().DestroyAfter(lifetime);
}
