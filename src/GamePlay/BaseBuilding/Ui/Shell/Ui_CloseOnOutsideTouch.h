#pragma once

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
    virtual bool IsTouchOnMark(Vec2 screenPoint) const;

private:
    bool IsInsideManualRects(Vec2 screenPoint) const;
};

// The same, but of all marks only its own counts as inside.
class Ui_CloseOnOutsideTouch_OwnMark : public Ui_CloseOnOutsideTouch_ {
public:
    // When empty: the nearest on its object or above it.
    Ref<Mark> ownMark;

protected:
    void OnCreated() override;
    bool IsTouchOnMark(Vec2 screenPoint) const override;
};
