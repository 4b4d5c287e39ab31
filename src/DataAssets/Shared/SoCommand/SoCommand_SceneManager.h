#pragma once

#include "Engine/Prelude.h"

class Loading_LoadProcces;

// Switches scenes behind a loading screen.
class SoCommand_SceneManager : public SharedAsset {
public:
    enum class E_LoadingType { Slider, Animation };

    std::string key_WordGameScene;
    std::string key_Basebuilding1Scene;
    Ref<Loading_LoadProcces> loadingPrefab;

    // Gives the loading screen at once; EventSo_SceneLoaded tells when the switch is over.
    Ref<GameObject> LoadScene(const std::string& addressableKey, E_LoadingType LoadingType);
    const std::string& WhichSceneIsActive() const { return Scene::ActiveName(); }
};
