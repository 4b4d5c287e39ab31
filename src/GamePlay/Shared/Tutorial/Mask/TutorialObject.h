#pragma once

#include "Engine/Prelude.h"
#include "Engine/Ui/Graphic.h"

class SpriteRenderer;

// Marks its object as one that the tutorial's overlay leaves lit and touchable. Where the overlay is a TutorialMask, it
// does so by setting the stencil's top bit wherever its graphic draws.
class TutorialObject : public Component, public MaterialModifier {
public:
    static constexpr int stencilBit = 128;
    // Set while the spotlight shows holes, which needs no stencil.
    inline static RunLocal<bool> SuppressStencilWrite;

    // Whether its graphic is still drawn in colour.
    bool showGraphics = true;
    // Everything that is drawn below it is part of the hole.
    bool includeChildren = false;

    // Gives the graphics below it markers of their own, which it owns, so that they can be touched too.
    void ApplyIncludeChildren();
    void ClearOwnedChildTutorialObjects();
    const std::vector<Ref<TutorialObject>>& OwnedChildTutorialObjects() const { return ownedChildTutorialObjects; }

    bool NeedsSpriteHoleBinding() const { return !isHoleProxy && !GetSpriteRenderersForHoles().empty(); }
    std::vector<Ref<SpriteRenderer>> GetSpriteRenderersForHoles() const;

    // A proxy only writes the stencil: it is invisible, and never a hole of the spotlight.
    void ConfigureAsSpriteHoleProxy();
    bool IsHoleProxy() const { return isHoleProxy; }

    // Destroys it, and keeps it from counting as a marker for the rest of the frame.
    void Retire();
    bool IsRetired() const { return retired; }

    // Whether a touch at that point would meet an object that carries an enabled marker.
    static bool IsAnyAt(Vec2 screenPoint, bool countProxies);

    Material ModifyMaterial(const Material& base) override;

protected:
    void OnDisabled() override { ClearOwnedChildTutorialObjects(); }

private:
    std::vector<Ref<TutorialObject>> ownedChildTutorialObjects;
    bool isHoleProxy = false;
    bool retired = false;
};

// For an overlay whose raycast filter raycasts in its turn: the nested call must find the overlay out of the way.
class RaycastGuard {
public:
    template <class Answer>
    bool Ask(Answer answer) {
        if (asking)
            return false;
        struct Reset {
            bool& flag;
            ~Reset() { flag = false; }
        } reset{asking};
        asking = true;
        return answer();
    }

private:
    bool asking = false;
};
