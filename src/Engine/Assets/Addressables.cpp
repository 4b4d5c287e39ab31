/*
 * Looks a template up one frame after it is asked for, and copies it below the parent only if it
 * was found.
 */
#include "Engine/Assets/Addressables.h"

namespace Addressables {

Task<Ref<GameObject>> LoadTemplateAsync(std::string address) {
    co_await NextFrame();
    co_return Assets().FindTemplate(address);
}

Task<Ref<GameObject>> InstantiateAsync(GameObject& parent, std::string address) {
    const Ref<GameObject> original = co_await LoadTemplateAsync(std::move(address));
    co_return original ? Instantiate(original, &parent) : nullptr;
}

} // namespace Addressables
