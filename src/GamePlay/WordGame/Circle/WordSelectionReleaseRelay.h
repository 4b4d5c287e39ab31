#pragma once

#include "Engine/Input/Pointer.h"
#include "Engine/Prelude.h"

class LineRendererHandler;

// Ends a selection that began on the area around the letters. It must lie behind them rather than be their parent: a
// parent that starts to drag makes its pressed child let go.
class WordSelectionReleaseRelay : public Component, public PressHandler, public DragHandler {
public:
    // The scene's, unless it is set.
    Ref<LineRendererHandler> lineRendererHandler;

    void OnPointerUp(const PointerEvent&) override;
    void OnEndDrag(const PointerEvent& event) override { OnPointerUp(event); }

protected:
    void OnCreated() override;
};
