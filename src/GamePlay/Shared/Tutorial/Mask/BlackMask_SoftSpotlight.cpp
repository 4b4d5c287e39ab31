/*
 * Turns the markers' drawables into turned rectangles in viewport units and hands them to the
 * shader as material properties. Rebuild collects the targets, and WriteMaterial measures them
 * anew after each frame while there are any, so that the holes follow what moves. Clear empties
 * the list and writes vacant holes. Rebuild also sets the shared SuppressStencilWrite, which Clear
 * and OnDestroyed reset, so that the markers can write the stencil again.
 */
#include "GamePlay/Shared/Tutorial/Mask/BlackMask_SoftSpotlight.h"

#include <array>
#include <cmath>

#include "Engine/Assets/Describe.h"
#include "Engine/Render/Screen.h"
#include "Engine/Render/Shader.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/ScreenSpace.h"

namespace {

// One hole as the shader takes it, in viewport units. As it stands here it is a vacant one.
struct HoleValues {
    Vec4 centreAndSize{0.5f, 0.5f, 0.01f, 0.01f};
    float rotation = 0;
    Ref<Sprite> shape;
};

struct HoleProperties {
    std::string rectangle, rotation, texture, uv, useTexture;
};

const HoleProperties& PropertiesOfHole(std::size_t index) {
    // Built once, on the first call, since the names are needed for every hole at each write. Hole
    // 2 has _Hole2, _HoleRot2, _HoleTex2, _HoleUV2 and _HoleUseTex2.
    static const auto all = [] {
        std::array<HoleProperties, BlackMask_SoftSpotlight::MaxHoles> names;
        for (std::size_t i = 0; i < names.size(); ++i)
            names[i] = {fmt::format("_Hole{}", i), fmt::format("_HoleRot{}", i), fmt::format("_HoleTex{}", i),
                        fmt::format("_HoleUV{}", i), fmt::format("_HoleUseTex{}", i)};
        return names;
    }();
    return all[index];
}

// What a drawable covers in its own space, and with which sprite. A flip swaps the rectangle's edges.
std::pair<Rect, Ref<Sprite>> OutlineOf(const Ref<Drawable>& target) {
    if (const auto image = target.As<Image>())
        return {image->SpriteRect(), image->sprite};
    const auto renderer = target.As<SpriteRenderer>();
    if (!renderer)
        return {target->Owner().LocalRect(), nullptr};
    const Rect bounds = renderer->sprite ? renderer->sprite->Bounds() : Rect{Vec2(-0.5f), Vec2(0.5f)};
    const Vec2 flip{renderer->flipX ? -1 : 1, renderer->flipY ? -1 : 1};
    // With flipX, bounds from -1 to 3 become 1 to -3. Their middle, -1, is where the mirrored
    // sprite lies.
    return {{bounds.min * flip, bounds.max * flip}, renderer->sprite};
}

HoleValues HoleOn(const Ref<Drawable>& target) {
    // A target that is hidden or destroyed keeps its slot in the list but is written as a vacant
    // hole, so a hidden one gets its hole back when it returns.
    if (!target || !target->IsActiveAndEnabled())
        return {};
    const auto [outline, sprite] = OutlineOf(target);
    const Affine toScreen = LocalToScreen(target->Owner());
    const auto toViewport = [&](Vec2 corner) { return toScreen * corner / Service<Screen>().size; };

    // Three corners suffice for a rectangle that may be turned. On a 1000 by 500 screen, (100,
    // 100), (300, 100) and (100, 200) become (0.1, 0.2), (0.3, 0.2) and (0.1, 0.4), which gives
    // the middle (0.2, 0.3), the size (0.2, 0.2) and the rotation 0.
    const Vec2 origin = toViewport(outline.min);
    const Vec2 across = toViewport({outline.max.x, outline.min.y}) - origin;
    const Vec2 up = toViewport({outline.min.x, outline.max.y}) - origin;
    const Vec2 size{glm::length(across), glm::length(up)};
    if (std::min(size.x, size.y) < 0.00001f)
        return {};
    return {Vec4(origin + (across + up) / 2.0f, size), std::atan2(across.y, across.x), sprite};
}

void WriteHole(Material& material, const HoleProperties& names, const HoleValues& hole) {
    const Rect uv = hole.shape ? hole.shape->Uv() : Rect{Vec2(0), Vec2(1)};
    material.SetVector(names.rectangle, hole.centreAndSize);
    material.SetFloat(names.rotation, hole.rotation);
    material.SetTexture(names.texture, hole.shape ? hole.shape->texture : Texture::White());
    material.SetVector(names.uv, Vec4(uv.min, uv.max));
    material.SetFloat(names.useTexture, hole.shape ? 1 : 0);
}

} // namespace

DESCRIBE(BlackMask_SoftSpotlight, Component) {
    FIELDS(spotlightShader, feather, overlayColor);
}

void BlackMask_SoftSpotlight::EnsureMaterial() {
    // Made once. If the shader is not found, material stays empty, Rebuild collects nothing and
    // WriteMaterial returns early; the next Rebuild looks for the shader again.
    if (material)
        return;
    const Ref<Shader> shader = Shader::Find(spotlightShader);
    if (!shader)
        return Log::Error("SoftTutorialSpotlight shader missing.");
    material = Material(shader);
    const auto image = GetComponent<Image>();
    image->material = material;
    image->color = Color{1, 1, 1, 1};
}

void BlackMask_SoftSpotlight::Rebuild(const std::vector<Ref<TutorialObject>>& markers) {
    EnsureMaterial();
    holes.clear();
    TutorialObject::SuppressStencilWrite = true;
    for (const Ref<TutorialObject>& marker : markers)
        if (material && marker && !marker->IsHoleProxy())
            CollectHoles(*marker);
    WriteMaterial();
}

void BlackMask_SoftSpotlight::Clear() {
    holes.clear();
    TutorialObject::SuppressStencilWrite = false;
    WriteMaterial();
}

void BlackMask_SoftSpotlight::CollectHoles(const TutorialObject& marker) {
    if (marker.includeChildren)
        for (const Ref<Graphic>& graphic : marker.Owner().GetComponentsInChildren<Graphic>())
            AddHole(graphic);
    else
        AddHole(marker.GetComponent<Graphic>());
    if (marker.NeedsSpriteHoleBinding())
        for (const Ref<SpriteRenderer>& renderer : marker.GetSpriteRenderersForHoles())
            AddHole(renderer);
}

void BlackMask_SoftSpotlight::AddHole(const Ref<Drawable>& target) {
    // The same drawable often comes twice: a marker with includeChildren collects its children's
    // graphics, and ShowTutorial also passes the markers it made for those children. Without the
    // search each would take two of the 8 slots.
    if (target && holes.size() < MaxHoles && &target->Owner() != &Owner() &&
        std::ranges::find(holes, target) == holes.end())
        holes.push_back(target);
}

void BlackMask_SoftSpotlight::OnAfterFrame() {
    if (!holes.empty())
        WriteMaterial();
}

void BlackMask_SoftSpotlight::WriteMaterial() {
    if (!material)
        return;
    material.SetColor("_Color", overlayColor);
    material.SetFloat("_Feather", feather);
    material.SetFloat("_HoleCount", static_cast<float>(holes.size()));
    // All slots are written, not just the used ones: with 3 holes, slots 3 to 7 are made vacant
    // and keep nothing of an earlier list.
    for (std::size_t i = 0; i < MaxHoles; ++i)
        WriteHole(material, PropertiesOfHole(i), i < holes.size() ? HoleOn(holes[i]) : HoleValues{});
}

bool BlackMask_SoftSpotlight::TakesTouchAt(Vec2 screenPoint) {
    // True keeps the touch on the shade. Proxies are not counted, as they have no hole here.
    return guard.Ask([&] { return !TutorialObject::IsAnyAt(screenPoint, false); });
}
