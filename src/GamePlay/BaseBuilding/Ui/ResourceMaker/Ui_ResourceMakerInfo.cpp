/*
 * Puts the sprites and the name that the caller supplies into the panel headers. Neither header
 * looks anything up or refreshes itself, so SetInfo has to be called again whenever the panel
 * shows another base.
 */
#include "GamePlay/BaseBuilding/Ui/ResourceMaker/Ui_ResourceMakerInfo.h"

#include "Engine/Assets/Describe.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"

DESCRIBE(Ui_ResourceMakerInfo_Simple, Component) {
    FIELDS(header, character, baseName);
}

DESCRIBE(Ui_ResourceMakerInfo_Farm, Component) {
    FIELDS(character);
}

void Ui_ResourceMakerInfo_Simple::SetInfo(const Ref<Sprite>& headerSprite, const Ref<Sprite>& characterSprite,
                                          const std::string& name) {
    header->sprite = headerSprite;
    character->sprite = characterSprite;
    baseName->SetText(name);
}

void Ui_ResourceMakerInfo_Farm::SetInfo(const Ref<Sprite>& characterSprite) {
    character->sprite = characterSprite;
}
