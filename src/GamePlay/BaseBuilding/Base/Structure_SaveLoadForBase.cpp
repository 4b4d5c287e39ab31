/*
 * Puts a base into the village at its saved level. The address is kept in the preferences under
 * the base's name, registered on creation, and loaded on the first frame if it belongs to this
 * base; otherwise baseReference stands in. The loaded instance is kept so that disabling can
 * release it.
 */
#include "GamePlay/BaseBuilding/Base/Structure_SaveLoadForBase.h"

#include "DataAssets/Shared/SoCommand/SoCommand_AdressableToLoadingIntegration.h"
#include "Engine/Assets/ContentFiles.h"
#include "Engine/Assets/Describe.h"
#include "Engine/Services/Preferences.h"
#include "GamePlay/BaseBuilding/Base/Base_DataContainer.h"
#include "GamePlay/Shared/AssetLoader/LoadAsset_Addressable.h"

DESCRIBE(Structure_SaveLoadForBase, Component) {
    FIELDS(baseReference, baseName, soCommand_AdressableToLoadingIntegration);
}

void Structure_SaveLoadForBase::Validate() const {
    // OnFirstFrame falls back on this key without a further check, so it must be sound itself.
    if (!IsOwnLevel(baseReference.key))
        throw std::runtime_error(fmt::format("'{}' is not a level of {}", baseReference.key, baseName));
}

void Structure_SaveLoadForBase::OnCreated() {
    soCommand_AdressableToLoadingIntegration->Register(SavedAddress());
}

void Structure_SaveLoadForBase::OnFirstFrame() {
    // A new game writes its level down here; an entry that already exists is not overwritten.
    if (!Prefs().HasKey(baseName))
        Prefs().SetString(baseName, baseReference.key);

    const std::string address = SavedAddress();
    const bool isSound = IsOwnLevel(address);
    if (!isSound)
        Log::Error("Failed to instantiate '{}'", address);
    Load(isSound ? address : baseReference.key);
}

void Structure_SaveLoadForBase::OnDisabled() {
    LoadAsset_Addressable::ReleaseInstance(loadedInstance);
}

std::string Structure_SaveLoadForBase::SavedAddress() const {
    return Prefs().GetString(baseName, baseReference.key);
}

// Read off the definition: building the template would cost more than all the rest of the launch's checks, and a
// village that has grown never uses its bases' first levels.
bool Structure_SaveLoadForBase::IsOwnLevel(std::string_view address) const {
    ContentFiles& content = Service<ContentFiles>();
    if (!content.Has(ContentFiles::Kind::Template, address))
        return false;
    const Node name = content.Definition(ContentFiles::Kind::Template, address)["Base_DataContainer"]["BaseName"];
    // The scalar test turns away a template without a plain base name.
    return name.IsScalar() && name.Text() == baseName;
}

// The address is taken by value because the coroutine can outlive the caller's string.
Task<> Structure_SaveLoadForBase::Load(std::string address) {
    loadedInstance = co_await LoadAsset_Addressable::InstantiateAsync(address, &Owner());
    loadedInstance->GetComponent<Base_DataContainer>()->ParentStructure = &Owner();
}
