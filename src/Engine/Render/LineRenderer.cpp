/*
 * Strokes the points through the main camera, whose transform replaces the object's space in the
 * pen; without a camera nothing is drawn.
 */
#include "Engine/Render/LineRenderer.h"

#include "Engine/Assets/Describe.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Stroke.h"

DESCRIBE(LineRenderer, Drawable) {
    FIELDS(positions, width);
}

void LineRenderer::Draw(DrawList& list) {
    if (const Ref<Camera> camera = Camera::Main()) {
        list.SetSpace(camera->WorldToScreen());
        AddStroke(list, positions, width, color);
    }
}
