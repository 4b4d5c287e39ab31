#pragma once

#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Scene/Scene.h"

// Loading by address. An address is only ever looked up in the content's table, so one from a save file is harmless.
// Every load finishes on a later frame, gives an empty reference for an unknown address and fails for broken content.
namespace Addressables {

Task<Ref<GameObject>> LoadTemplateAsync(std::string address);

template <std::derived_from<Asset> T>
Task<Ref<T>> LoadAssetAsync(std::string address) {
    co_await NextFrame();
    co_return Assets().Find<T>(address);
}

// Stops, and makes nothing, when the parent is destroyed meanwhile.
Task<Ref<GameObject>> InstantiateAsync(GameObject& parent, std::string address);

} // namespace Addressables
