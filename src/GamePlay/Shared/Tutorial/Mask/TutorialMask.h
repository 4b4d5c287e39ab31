#pragma once

#include "Engine/Ui/UiRaycast.h"
#include "GamePlay/Shared/Tutorial/Mask/TutorialObject.h"

// Draws its graphic everywhere but on the marked graphics that were drawn before it, by the stencil.
class TutorialMask : public Component, public MaterialModifier, public RaycastFilter {
public:
    enum class BlocksRaycasts { All, OutsideEnabledTutorialObjects, None };
    BOOST_DESCRIBE_NESTED_ENUM(BlocksRaycasts, All, OutsideEnabledTutorialObjects, None)

    // Clears the markers' stencil bit after its children have been drawn.
    bool clearMask = true;
    // Draws only on the marked graphics instead.
    bool invert = false;
    BlocksRaycasts blocksRaycasts = BlocksRaycasts::All;

    Material ModifyMaterial(const Material& base) override;
    bool TakesTouchAt(Vec2 screenPoint) override;

protected:
    void OnDisabled() override;

private:
    RaycastGuard guard;
};
