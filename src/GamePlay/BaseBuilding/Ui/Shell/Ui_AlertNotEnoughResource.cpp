/*
 * Swaps the alert's text and picture for those of the missing good, and puts the template's own
 * back when no good is given and the alert is inactive.
 */
#include "GamePlay/BaseBuilding/Ui/Shell/Ui_AlertNotEnoughResource.h"

#include "DataAssets/Shared/Resources/PlayerResources_SO.h"
#include "Engine/Assets/Describe.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"

DESCRIBE(Ui_AlertNotEnoughResource, Component) {
    FIELDS(playerResources_SO, message, icon, namedMessage);
}

void Ui_AlertNotEnoughResource::Validate() const {
    // The trial formatting makes a bad pattern fail here and not in Name: "{0} {1}" contains {0},
    // but throws because only one argument is given.
    if (namedMessage.find("{0}") == std::string::npos)
        throw std::runtime_error("the named message has no {0} for the good");
    (void)fmt::format(fmt::runtime(namedMessage), "");
}

void Ui_AlertNotEnoughResource::Name(const Ref<EnumSo_ResourceType>& shortKind) {
    if (!unnamed)
        unnamed.emplace(message->text, icon->sprite);
    if (shortKind) {
        message->SetText(fmt::format(fmt::runtime(namedMessage), playerResources_SO->GetDisplayName(shortKind)));
        icon->sprite = playerResources_SO->GetSprite(shortKind);
    } else if (!Owner().IsActive()) {
        message->SetText(unnamed->first);
        icon->sprite = unnamed->second;
    }
}
