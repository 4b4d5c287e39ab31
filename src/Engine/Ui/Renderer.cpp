/*
 * Turns the entries that DrawOrder collects into the frame's DrawList, in the order given. For
 * each visible entry it works out a material, sets the pen with the entry's transform, alpha and
 * clip, and lets the drawable add its geometry. A pop entry takes the material that
 * Mask::ModifyMaterial left on its graphic, so it has to follow the graphic's own entry.
 */
#include "Engine/Ui/Renderer.h"

#include "Engine/Core/Service.h"
#include "Engine/Render/Camera.h"
#include "Engine/Ui/DrawOrder.h"
#include "Engine/Ui/Mask.h"

namespace {

// Empty when the entry has nothing to draw.
std::optional<Material> MaterialOf(const DrawOrder::Entry& entry) {
    const Drawable& drawable = *entry.drawable;
    if (entry.isPop)
        return static_cast<const Graphic&>(drawable).popMaterial;

    Material material =
        entry.maskDepth > 0 ? drawable.material.WithStencil(Mask::Inside(entry.maskDepth)) : drawable.material;
    // Modifiers run in component order, each on the result of the one before, starting with the
    // enclosing masks' stencil.
    if (entry.hasModifiers)
        for (const auto& component : drawable.Owner().Components())
            if (auto* modifier = component->As<MaterialModifier>(); modifier && component->IsActiveAndEnabled())
                material = modifier->ModifyMaterial(material);
    return material;
}

} // namespace

const DrawList& Renderer::Build() {
    const Ref<Camera> camera = Camera::Main();
    list.Begin(Service<Screen>(), camera ? camera->backgroundColor : Color{0, 0, 0});
    for (const DrawOrder::Entry* entry : Service<DrawOrder>().Collect()) {
        if (entry->alpha <= 0)
            continue;
        Guarded(entry->drawable, [&] {
            if (std::optional<Material> material = MaterialOf(*entry)) {
                list.SetPen({entry->toScreen, std::move(*material), entry->alpha, entry->clip});
                entry->drawable->Draw(list);
            }
        });
    }
    list.End();
    return list;
}
