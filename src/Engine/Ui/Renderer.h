#pragma once

#include "Engine/Render/DrawList.h"
#include "Engine/Render/GraphicsDevice.h"

// Draws the running scene. The run has one: Service<Renderer>().
class Renderer {
public:
    // The scene's geometry as it stands; this needs no device. Good until the next call.
    const DrawList& Build();
    void Draw(GraphicsDevice& device) { device.Draw(Build()); }

    // Of the last frame that was built.
    int DrawCalls() const { return list.DrawCalls(); }

private:
    DrawList list;
};
