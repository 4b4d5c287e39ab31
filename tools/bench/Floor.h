#pragma once

#include "Engine/Render/DrawList.h"
#include "bench/Measure.h"

// What the game's frames are compared with: three blended textures over the whole screen, and no scene.
class Floor {
public:
    explicit Floor(OffscreenWindow& window) : window(window) {
        list.Begin(window.GetScreen());
        for (int layer = 0; layer < 3; ++layer)
            list.AddQuad(texture, window.GetScreen().Bounds(), texture.Uv({}, texture.Size()), {});
        list.End();
    }

    void Frame() {
        window.Device().Draw(list);
        window.Finish();
    }

private:
    OffscreenWindow& window;
    Texture texture{OffscreenWindow::size, Texture::Format::Rgba};
    DrawList list;
};
