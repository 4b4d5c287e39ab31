/*
 * Loads the scene at SceneName when the button is clicked; the coroutine waits for the load to
 * finish before it activates the result.
 */
#include "UIAnimation/Demo/LoadScene.h"

#include "Engine/Assets/Describe.h"
#include "Engine/Ui/Button.h"

DESCRIBE(UIAnimation::LoadScene, Component) {
    FIELDS(loadSceneButton, SceneName);
}

namespace UIAnimation {

void LoadScene::OnFirstFrame() {
    loadSceneButton->Clicked.Add(this, &LoadScene::Load);
}

Task<> LoadScene::Load() {
    const Ref<GameObject> scene = co_await Scene::LoadAsync(SceneName.key);
    Scene::ActivateAsync(scene);
}

} // namespace UIAnimation
