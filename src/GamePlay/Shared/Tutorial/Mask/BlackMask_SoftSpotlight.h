#pragma once

#include "Engine/Ui/UiRaycast.h"
#include "GamePlay/Shared/Tutorial/Mask/TutorialObject.h"

// Shades the image beside it except in soft holes that follow the marked objects, and lets through only the touches
// that land on one of those.
class BlackMask_SoftSpotlight : public Component, public RaycastFilter {
public:
    static constexpr std::size_t MaxHoles = 8;

    std::string spotlightShader = "Verdmoor/UI/SoftTutorialSpotlight";
    // How far a hole's edge fades, in screen widths.
    float feather = 0.04f;
    Color overlayColor{0.08f, 0.08f, 0.08f, 0.85f};

    // One hole for each graphic and sprite of the markers, in their order, until there are MaxHoles.
    void Rebuild(const std::vector<Ref<TutorialObject>>& markers);
    void Clear();

    bool TakesTouchAt(Vec2 screenPoint) override;

protected:
    void OnCreated() override { EnsureMaterial(); }
    void OnAfterFrame() override;
    void OnDestroyed() override { TutorialObject::SuppressStencilWrite = false; }

private:
    void EnsureMaterial();
    void CollectHoles(const TutorialObject& marker);
    void AddHole(const Ref<Drawable>& target);
    void WriteMaterial();

    Material material;
    // What each hole lies on: a Graphic or a SpriteRenderer.
    std::vector<Ref<Drawable>> holes;
    RaycastGuard guard;
};
