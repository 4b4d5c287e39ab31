#pragma once

#include <optional>

#include "Engine/Prelude.h"

class Mark;
class SoCommand_Player;

// Closes panels when a touch begins outside its own rectangles and outside every Mark.
class Ui_CloseOnOutsideTouch_ : public Component {
public:
    std::vector<Ref<GameObject>> targetObject;
    // What counts as inside, while it is active.
    std::vector<Ref<GameObject>> cachedRectTransform;
    // Runs before the targets are switched off.
    Callbacks vantorEvent;
    Ref<SoCommand_Player> soCommand_Player;

protected:
    void OnFrame() override;

    // Where a touch that may close panels began in this frame, unless that is inside its own rectangles.
    std::optional<Vec2> NewTouchOutside() const;
    void Close();

private:
    bool IsInsideManualRects(Vec2 screenPoint) const;
    static bool IsTouchOnAnyMark(Vec2 screenPoint);
};

// The same, but of all marks only its own counts as inside.
class Ui_CloseOnOutsideTouch_OwnMark : public Ui_CloseOnOutsideTouch_ {
public:
    // When empty: the nearest on its object or above it.
    Ref<Mark> ownMark;

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    bool IsTouchOnOwnMark(Vec2 screenPoint) const;
};
