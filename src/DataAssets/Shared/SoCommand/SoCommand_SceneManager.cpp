/*
 * Instantiates the loading prefab, starts it on the given scene key and returns the object that
 * owns it; the loading itself is left to that instance.
 */
#include "DataAssets/Shared/SoCommand/SoCommand_SceneManager.h"

#include "Engine/Assets/Describe.h"
#include "GamePlay/Shared/Loading/Loading_LoadProcces.h"

DESCRIBE(SoCommand_SceneManager, SharedAsset) {
    FIELDS(key_WordGameScene, key_Basebuilding1Scene, loadingPrefab);
}

Ref<GameObject> SoCommand_SceneManager::LoadScene(const std::string& addressableKey, E_LoadingType LoadingType) {
    const Ref<Loading_LoadProcces> loading = Instantiate(loadingPrefab);
    // Every type other than Slider takes the animated way.
    if (LoadingType == E_LoadingType::Slider)
        loading->StartLoading_Addressable(addressableKey);
    else
        loading->StartLoading_Animation(addressableKey);
    return &loading->Owner();
}
