/*
 * Turns quads and fans into screen-space vertices, gathers neighbours of equal state into a piece,
 * and hands each finished piece to a batch, which is one draw call. Vertices stay where they were
 * first put; only indices are regrouped, when End walks each batch's chain of pieces. A frame runs
 * Begin, then SetPen and the Add calls, then End, and the batches' `firstIndex` and the final
 * indices hold good only after End.
 */
#include "Engine/Render/DrawList.h"

namespace {

std::uint8_t ToByte(float fraction) {
    // Adding 0.5 before the cut rounds to the nearest byte: 0.5 gives 127.5 + 0.5 = 128.
    return static_cast<std::uint8_t>(std::min(std::max(0.0f, fraction), 1.0f) * 255 + 0.5f); // NOLINT: never negative
}

// The corners run around the rectangle, so a fan from the first covers it with triangles 0 1 2 and
// 0 2 3. Points and texture coordinates pair up by this order.
std::array<Vec2, 4> CornersOf(const Rect& rect) {
    return {rect.min, {rect.max.x, rect.min.y}, rect.max, {rect.min.x, rect.max.y}};
}

} // namespace

void DrawList::Begin(const Screen& newScreen, Color newBackground) {
    screen = newScreen;
    background = newBackground;
    piece = {};
    vertices.clear();
    indicesAsGiven.clear();
    pieces.clear();
    batches.clear();
    // Comes after `screen` is set, because the visible area is worked out from it, and after
    // `piece` is emptied, so that nothing of the last frame is closed into this one.
    SetPen({});
}

void DrawList::SetPen(Pen newPen) {
    // Must come before `pen` changes: AddToPiece does not compare materials, and relies on a piece
    // never spanning two pens.
    ClosePiece();
    pen = std::move(newPen);
    visibleArea = pen.clip ? pen.clip->Intersection(screen.Bounds()) : screen.Bounds();
    // An empty area is turned inside out, so that overlap tests against it fail even for shapes
    // that lie where the clip was.
    if (visibleArea.Size().x <= 0 || visibleArea.Size().y <= 0)
        visibleArea = {Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
}

float DrawList::PixelsPerUnit() const {
    // The more stretched axis decides: scales of 2 and 3 at half a real pixel per logical one give
    // 1.5.
    return std::max(glm::length(pen.toScreen.x), glm::length(pen.toScreen.y)) * screen.PixelScale();
}

void DrawList::AddQuad(Texture& texture, const Rect& rect, const Rect& uv, Color color) {
    AddScreenQuad(texture, pen.toScreen, rect, uv, color);
}

void DrawList::AddSolidQuad(Texture& texture, const Rect& rect, const Rect& uv, Color color) {
    // AddToPiece reads this flag. It vouches for the texels only: a shader or a translucent vertex
    // still makes the piece blend.
    addingSolid = true;
    AddQuad(texture, rect, uv, color);
    addingSolid = false;
}

void DrawList::AddQuad(Texture& texture, const Affine& placing, const Rect& rect, const Rect& uv, Color color) {
    AddScreenQuad(texture, pen.toScreen * placing, rect, uv, color);
}

void DrawList::AddScreenQuad(Texture& texture, const Affine& toScreen, const Rect& rect, const Rect& uv, Color color) {
    const Vec2 from = toScreen * rect.min, to = toScreen * rect.max;
    if (toScreen.x.y != 0 || toScreen.y.x != 0) {
        const auto points = CornersOf(rect), uvs = CornersOf(uv);
        std::array<Corner, 4> corners;
        for (std::size_t i = 0; i < corners.size(); ++i)
            corners[i] = {toScreen * points[i], uvs[i], color};
        // The points are on the screen by now, so the fan gets a default transform instead of the
        // pen's.
        AddScreenFan(texture, {}, corners);
        return;
    }

    // An upright quad is cut to size here, so that a clip rectangle does not split batches.
    const Rect whole{glm::min(from, to), glm::max(from, to)};
    // A quad without width or height must stop here, since its extent is a divisor below.
    if (!whole.Overlaps(visibleArea) || from.x == to.x || from.y == to.y || LeavesNoTrace(color))
        return;
    const Rect seen = whole.Intersection(visibleArea);
    const auto points = CornersOf(seen);
    // Dividing by the signed extent also serves mirrored quads. From 0 to 100, cut at 25, the
    // fraction is 0.25; from 100 to 0, the left edge at 0 gets fraction 1, the far end of the
    // texture.
    const auto uvs =
        CornersOf({uv.PointAt((seen.min - from) / (to - from)), uv.PointAt((seen.max - from) / (to - from))});
    const std::size_t first = vertices.size();
    const auto packed = Pack(color);
    for (std::size_t i = 0; i < points.size(); ++i)
        vertices.push_back({points[i], uvs[i], packed});
    AddToPiece(texture, first, seen);
}

void DrawList::AddFan(Texture& texture, std::span<const Corner> corners) {
    AddScreenFan(texture, pen.toScreen, corners);
}

void DrawList::AddScreenFan(Texture& texture, const Affine& toScreen, std::span<const Corner> corners) {
    if (corners.size() < 3 || std::ranges::all_of(corners, [&](const Corner& c) { return LeavesNoTrace(c.color); }))
        return;
    const std::size_t first = vertices.size();
    Rect bounds{toScreen * corners[0].position, toScreen * corners[0].position};
    for (const Corner& corner : corners) {
        const Vec2 point = toScreen * corner.position;
        vertices.push_back({point, corner.uv, Pack(corner.color)});
        bounds = bounds.Union({point, point});
    }
    // The vertices were added while the bounds were being measured. No index refers to them yet,
    // so a shape out of sight is dropped by shrinking the array again.
    if (bounds.Overlaps(visibleArea))
        AddToPiece(texture, first, bounds);
    else
        vertices.resize(first);
}

bool DrawList::LeavesNoTrace(Color color) const {
    // Alpha below half a 255th would be packed as 0. Geometry that writes the stencil is kept
    // whatever its alpha.
    return color.a * pen.alpha < 0.5f / 255 && !pen.material.GetStencil().Writes();
}

DrawList::PackedColor DrawList::Pack(Color color) const {
    const float alpha = Clamp01(color.a * pen.alpha);
    return {ToByte(color.r * alpha), ToByte(color.g * alpha), ToByte(color.b * alpha), ToByte(alpha)};
}

// Makes a fan of the vertices from `firstVertex` on.
void DrawList::AddToPiece(Texture& texture, std::size_t firstVertex, const Rect& bounds) {
    const auto isSolid = [](const Vertex& vertex) { return vertex.color[3] == 255; };
    // Looks at the vertices from `firstVertex` to the end, so the new shape must be the last one
    // added.
    const bool blends = (!addingSolid && texture.TexelFormat() != Texture::Format::Opaque) || pen.material ||
                        !std::ranges::all_of(Vertices().subspan(firstVertex), isSolid);
    // A scissor is needed only if the shape sticks out of the clip, which shows when their union
    // is larger than the clip. Upright quads are already cut, so they go without one and can share
    // batches across clips.
    const auto scissor = pen.clip && pen.clip->Union(bounds) != *pen.clip ? pen.clip : std::nullopt;
    if (pieceState.texture != &texture || pieceState.blends != blends || pieceState.scissor != scissor)
        ClosePiece();
    if (piece.indexCount == 0) {
        pieceState = {&texture, pen.material, scissor, blends};
        piece = {bounds, static_cast<std::uint32_t>(indicesAsGiven.size())};
    }

    const auto hub = static_cast<std::uint32_t>(firstVertex);
    // With hub 8 and five corners, this adds 8 9 10, 8 10 11 and 8 11 12.
    for (std::uint32_t rim = hub + 2; rim < vertices.size(); ++rim) {
        indicesAsGiven.insert(indicesAsGiven.end(), {hub, rim - 1, rim});
        piece.indexCount += 3;
    }
    piece.bounds = piece.bounds.Union(bounds);
}

void DrawList::ClosePiece() {
    if (piece.indexCount == 0)
        return;
    Batch& batch = BatchForPiece();
    batch.bounds = batch.bounds.Union(piece.bounds);
    batch.indexCount += piece.indexCount;
    // Links the piece in front of the batch's chain; the first one gets -1, which ends it. The
    // index is taken before the piece is pushed, so it is the place where the piece will land.
    piece.previousInBatch = std::exchange(batch.lastPiece, static_cast<int>(pieces.size()));
    pieces.push_back(std::exchange(piece, {}));
}

// A piece may be drawn earlier than it was given, as long as it passes nothing that it overlaps. It goes as early as it
// can, which leaves the most batches open to whatever is later put on top of it.
DrawList::Batch& DrawList::BatchForPiece() {
    const auto firstFitting = std::ranges::find(batches, pieceState, &Batch::state);
    auto earliest = batches.end();
    while (earliest != batches.begin()) {
        --earliest;
        // Stopping on an overlapped batch still lets the piece join that very batch, as its
        // indices come after those already there.
        if (earliest == firstFitting || Overlaps(*earliest, piece.bounds))
            break;
    }
    if (const auto fitting = std::ranges::find(earliest, batches.end(), pieceState, &Batch::state);
        fitting != batches.end())
        return *fitting;
    // With batches A and B, a piece of A's state that overlaps B finds no fit from B on, and opens
    // a new batch behind B.
    return *batches.insert(batches.empty() ? earliest : earliest + 1, Batch{pieceState, piece.bounds});
}

bool DrawList::Overlaps(const Batch& batch, const Rect& bounds) const {
    // The batch's bounds are a quick first test. They can span gaps between distant pieces, so a
    // hit is checked piece by piece.
    if (!batch.bounds.Overlaps(bounds))
        return false;
    for (int i = batch.lastPiece; i >= 0; i = pieces[i].previousInBatch)
        if (pieces[i].bounds.Overlaps(bounds))
            return true;
    return false;
}

void DrawList::End() {
    ClosePiece();
    indices.resize(indicesAsGiven.size());
    std::uint32_t next = 0;
    for (Batch& batch : batches) {
        batch.firstIndex = next;
        next += batch.indexCount;
        // A batch knows its pieces last first, so its indices are filled from the end.
        std::uint32_t place = next;
        for (int i = batch.lastPiece; i >= 0; i = pieces[i].previousInBatch) {
            // For pieces of 6 and then 12 indices in a batch that starts at 0, the last goes to 6
            // and the first to 0. Within a batch the given order is thus kept, which overlapping
            // pieces need.
            place -= pieces[i].indexCount;
            std::copy_n(&indicesAsGiven[pieces[i].firstIndex], pieces[i].indexCount, &indices[place]);
        }
    }
}
