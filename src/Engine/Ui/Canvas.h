#pragma once

#include <boost/describe.hpp>

#include "Engine/Render/Camera.h"

// The root of a piece of interface: all below it is drawn in hierarchy order, and its graphics can be touched. A canvas
// inside another takes the mode and scale of the outermost. Disabling one hides all that is below it.
class Canvas : public Component {
public:
    enum class RenderMode {
        Overlay, // fills the screen, over everything else; its world is the screen's logical pixels
        Camera,  // fills the camera's view, and is sorted among the world's sprites
        World    // lies in the world where its object's transform puts it
    };
    BOOST_DESCRIBE_NESTED_ENUM(RenderMode, Overlay, Camera, World)

    RenderMode renderMode = RenderMode::Overlay;
    // When empty, the main camera.
    Ref<Camera> worldCamera;
    int sortingOrder = 0;
    // An inner canvas leaves the hierarchy's order and the masks above it, and is sorted like an outermost one.
    bool overrideSorting = false;

    // In no particular order; see Component::Enabled.
    static const std::vector<Component*>& AllEnabled() { return Enabled(Role::IsCanvas); }
    // The outermost canvas at or above an object, or null.
    static Canvas* RootOf(const GameObject& object);
    Canvas& Root() const { return *RootOf(Owner()); }
    // No canvas is above it, enabled or not. Cheaper to ask than Root, as it stops at the first.
    bool IsOutermost() const;

    // The camera that it is seen through; empty for an overlay.
    Ref<Camera> ViewCamera() const;
    Affine WorldToScreen() const;
    // Logical pixels to one of its units, as its scaler has it.
    float ScaleFactor() const;

    // Gives an outermost canvas that is not in the world the place and size of the screen. It does so itself each
    // frame.
    void FitToScreen();

protected:
    void OnCreated() override { FitToScreen(); }
    void OnEnabled() override { FitToScreen(); }
    void OnAfterFrame() override { FitToScreen(); }
};
