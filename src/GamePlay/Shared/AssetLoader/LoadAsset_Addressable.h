#pragma once

#include "Engine/Prelude.h"

// Loads templates and scenes by address. Every load finishes on a later frame. It keeps nothing, so it needs no
// instance.
class LoadAsset_Addressable {
public:
    // Empty, after an error in the log, for an unknown address. An empty parent stands for the top of the hierarchy.
    static Task<Ref<GameObject>> InstantiateAsync(std::string address, Ref<GameObject> parent);
    static Task<Ref<GameObject>> InstantiateAsync(const Address& address, const Ref<GameObject>& parent) {
        return InstantiateAsync(address.key, parent);
    }
    static void ReleaseInstance(const Ref<GameObject>& instance) { Destroy(instance); }

    // The dormant template; fails for an unknown address.
    static Task<Ref<GameObject>> LoadAsync(std::string address);
    static Task<Ref<GameObject>> LoadAsync(const Address& address) { return LoadAsync(address.key); }

    // Switches to the scene as soon as it is loaded, with no loading screen.
    static Task<> LoadScene(Address scene);
};
