/*
 * Places a label afresh after each frame: it goes back to its home, is scaled to a fixed pixel
 * size if asked, may be hidden, and is shifted to keep its box within the margins.
 */
#include "GamePlay/BaseBuilding/Ui/Widgets/Ui_WorldLabel.h"

#include "Engine/Assets/Describe.h"
#include "Engine/Render/Screen.h"
#include "Engine/Ui/ScreenSpace.h"

DESCRIBE(Ui_WorldLabel, Component) {
    FIELDS(pixelsPerUnit, box, margins, hideWhenAway);
}

namespace {

// How far a span must move to lie within the room, or to sit in its middle when it is the wider.
float Shift(float low, float high, float roomLow, float roomHigh) {
    if (high - low > roomHigh - roomLow)
        return (roomLow + roomHigh - low - high) / 2;
    // In a room from 0 to 100, a span from 90 to 120 gives -20 and one from -5 to 20 gives 5.
    return std::max(roomLow - low, 0.0f) + std::min(roomHigh - high, 0.0f);
}

} // namespace

void Ui_WorldLabel::OnAfterFrame() {
    GameObject& self = Owner();
    // Drops the last frame's shift, which would otherwise add up.
    self.transform.position = home;
    if (pixelsPerUnit > 0) {
        const float pixels = glm::length(LocalToScreen(self).x);
        // A zero or infinite size would spoil the scale for good, as it is multiplied in place.
        if (pixels > 0 && std::isfinite(pixels))
            self.transform.scale *= pixelsPerUnit / pixels;
    }

    const Rect screen = Service<Screen>().Bounds();
    const Rect room{screen.min + Vec2(margins.x, margins.w), screen.max - Vec2(margins.z, margins.y)};
    const Vec2 place = LocalToScreen(self).origin;
    // Waits until the label has been in the room once, so one that starts outside is not hidden at
    // once.
    if (hideWhenAway && seen && !room.Contains(place))
        return self.SetActive(false);
    seen = seen || room.Contains(place);
    if (!box || !screen.Contains(place))
        return;
    const Rect shown = ScreenRect(*box);
    const Vec2 shift{Shift(shown.min.x, shown.max.x, room.min.x, room.max.x),
                     Shift(shown.min.y, shown.max.y, room.min.y, room.max.y)};
    self.SetWorldPosition(self.WorldPosition() + WorldToScreen(self).Inverse().Direction(shift));
}
