#pragma once

#include <optional>
#include <span>
#include <vector>

#include "Engine/Render/Drawable.h"

class Canvas;

// Finds the scene's drawables and puts them in order. Drawing and touching both go by it, so they cannot disagree.
class DrawOrder {
public:
    struct Entry {
        Drawable* drawable;
        Affine toScreen;
        float alpha;
        std::optional<Rect> clip;
        int maskDepth;
        // These three are true only of graphics.
        bool touchable;
        bool hasModifiers;
        // It is the graphic's second turn, after its children, for its pop material.
        bool isPop = false;
    };

    // Back to front. Good until the next call, or until the scene changes.
    std::span<const Entry* const> Collect();
    // The same, but only what is on a canvas, which is all that can be touched: it goes into the world only on the way
    // to a canvas, and so costs a fraction of a whole collection.
    std::span<const Entry* const> CollectOnCanvases();

private:
    // What an object takes from those above it.
    struct Context {
        Affine toWorld;
        Rect rect;
        // Empty out in the world while there is no camera.
        std::optional<Affine> worldToScreen;
        std::optional<Rect> clip;
        float alpha = 1;
        int maskDepth = 0;
        int group = 0;
        // Null off canvases.
        const Canvas* outermostCanvas = nullptr;
        bool onCanvas = false;
        bool onOverlay = false;
        bool blocksRaycasts = true;
    };

    // A drawable or a group of them, as it is sorted among the others of its own group.
    struct Place {
        int group;
        bool overlay;
        int order;
        float depth;
        int sequence;
        // One of these is -1.
        int entry, innerGroup;

        auto operator<=>(const Place&) const = default;
    };

    // Of the Role bits, as far as the draw order is concerned.
    static std::uint32_t RolesOf(const Component& component);
    template <class T>
    static T& ComponentWith(Role role, const GameObject& object);

    std::span<const Entry* const> Collect(bool onCanvasesOnly);
    bool LeadsToCanvas(const GameObject& child, const Context& context) const;
    void Visit(GameObject& object, Context context);
    void EnterCanvas(Canvas& canvas, Context& context);
    void AddDrawables(const GameObject& object, const Context& context, bool hasModifiers);
    void AddEntry(const Entry& entry, const Context& context);
    int AddGroup(int outerGroup, bool overlay, int order, float height);
    void Flatten(int group);

    std::vector<Entry> entries;
    std::vector<Place> places;
    int groupCount = 0;
    std::vector<const Entry*> ordered;
    // While collecting only what is on canvases: the enabled canvases' objects and all above them, sorted.
    bool onCanvasesOnly = false;
    std::vector<const GameObject*> towardCanvases;
};
