/*
 * Wraps the engine's asset and scene loading in coroutines that fail in two ways: instantiation
 * logs an error and returns an empty reference, while loading a template throws.
 */
#include "GamePlay/Shared/AssetLoader/LoadAsset_Addressable.h"

#include "Engine/Assets/Addressables.h"

// Both parameters are taken by value so that they live in the coroutine's frame across the await,
// whatever the caller does with its own.
Task<Ref<GameObject>> LoadAsset_Addressable::InstantiateAsync(std::string address, Ref<GameObject> parent) {
    const Ref<GameObject> instance = co_await Addressables::InstantiateAsync(parent ? *parent : Scene::Root(), address);
    if (!instance)
        Log::Error("Failed to instantiate '{}'", address);
    co_return instance;
}

Task<Ref<GameObject>> LoadAsset_Addressable::LoadAsync(std::string address) {
    const Ref<GameObject> original = co_await Addressables::LoadTemplateAsync(address);
    if (!original)
        throw std::runtime_error("Failed to load address: " + address);
    co_return original;
}

// The inner await finishes the loading before activation begins.
Task<> LoadAsset_Addressable::LoadScene(Address scene) {
    co_await Scene::ActivateAsync(co_await Scene::LoadAsync(scene.key));
}
