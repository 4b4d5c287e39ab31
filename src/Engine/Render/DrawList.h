#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "Engine/Render/Material.h"
#include "Engine/Render/Screen.h"
#include "Engine/Render/Texture.h"

// One frame's geometry. It is given back to front, and is regrouped into as few draw calls as give the same picture.
// What cannot be seen is dropped. Once its buffers have grown, it allocates nothing.
class DrawList {
public:
    // What applies to all the geometry of one thing.
    struct Pen {
        // From the geometry's space to the screen.
        Affine toScreen;
        Material material;
        float alpha = 1;
        // On the screen.
        std::optional<Rect> clip;
    };

    struct Corner {
        Vec2 position, uv;
        Color color;
    };

    // Starts a frame, with the default pen.
    void Begin(const Screen& newScreen, Color newBackground = {0, 0, 0});
    void SetPen(Pen newPen);
    const Pen& GetPen() const { return pen; }
    // Keeps the rest of the pen: for geometry that is not in its object's own space.
    void SetSpace(const Affine& toScreen) { pen.toScreen = toScreen; }
    // How many real pixels one unit of the pen's space covers.
    float PixelsPerUnit() const;
    // Whether any of this box in the pen's space would be seen: worth asking before making a lot of geometry.
    bool IsVisible(const Rect& box) const { return pen.toScreen.Bounds(box).Overlaps(visibleArea); }

    // `uv` holds the texture coordinates of the rectangle's `min` and `max` corners. Textures must outlive the frame.
    void AddQuad(Texture& texture, const Rect& rect, const Rect& uv, Color color);
    // For texels that are all opaque. It costs a draw call, and saves blending and what lies behind it.
    void AddSolidQuad(Texture& texture, const Rect& rect, const Rect& uv, Color color);
    // As AddQuad, with the rectangle first placed in the pen's space.
    void AddQuad(Texture& texture, const Affine& placing, const Rect& rect, const Rect& uv, Color color);
    // A convex shape, or any that is a fan of triangles around its first corner.
    void AddFan(Texture& texture, std::span<const Corner> corners);
    // Completes the batches.
    void End();

    // The result, for a graphics device.

    // Premultiplied.
    using PackedColor = std::array<std::uint8_t, 4>;

    struct Vertex {
        Vec2 position, uv;
        PackedColor color;
    };

    struct State {
        Texture* texture = nullptr;
        Material material;
        std::optional<Rect> scissor;
        bool blends = true;

        bool operator==(const State&) const = default;
    };

    // One draw call.
    struct Batch {
        State state;
        Rect bounds;
        std::uint32_t firstIndex = 0, indexCount = 0;
        int lastPiece = -1;
    };

    const Screen& GetScreen() const { return screen; }
    Color Background() const { return background; }
    std::span<const Vertex> Vertices() const { return vertices; }
    std::span<const std::uint32_t> Indices() const { return indices; }
    std::span<const Batch> Batches() const { return batches; }
    int DrawCalls() const { return static_cast<int>(batches.size()); }

private:
    // A run of triangles with one pen and one state, such as a label's glyphs. It joins a batch as a whole.
    struct Piece {
        Rect bounds;
        std::uint32_t firstIndex = 0, indexCount = 0;
        int previousInBatch = -1;
    };

    void AddScreenQuad(Texture& texture, const Affine& toScreen, const Rect& rect, const Rect& uv, Color color);
    void AddScreenFan(Texture& texture, const Affine& toScreen, std::span<const Corner> corners);
    bool LeavesNoTrace(Color color) const;
    PackedColor Pack(Color color) const;
    void AddToPiece(Texture& texture, std::size_t firstVertex, const Rect& bounds);
    void ClosePiece();
    Batch& BatchForPiece();
    bool Overlaps(const Batch& batch, const Rect& bounds) const;

    Screen screen;
    Color background;
    Pen pen;
    Rect visibleArea;

    bool addingSolid = false;
    State pieceState;
    Piece piece;

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indicesAsGiven, indices;
    std::vector<Piece> pieces;
    std::vector<Batch> batches;
};
