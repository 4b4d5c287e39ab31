#pragma once

#include "Engine/Prelude.h"

class Camera;
class CircleMain_LetterBox;
class EventSo_CancelLetterSelection;
class Event_OnLetterBoxClickedDown;
class Event_OnMainCircleClickedUp;
class LineRenderer;
class SelectedLetters_So;

// Draws the line from letter to letter and on to the pointer, and announces its word when the pointer lets go.
class LineRendererHandler : public Component {
public:
    // The main camera and its own object's line, unless they are set.
    Ref<Camera> targetCamera;
    Ref<LineRenderer> lineRenderer;
    // Points put in between each two letters.
    int smoothness = 8;
    Ref<SelectedLetters_So> selectedLetters_So;
    Ref<Event_OnLetterBoxClickedDown> onLetterBoxClickedDown;
    Ref<EventSo_CancelLetterSelection> onCancelLetterSelection;
    Ref<Event_OnMainCircleClickedUp> onMainCircleClickedUp;

    bool IsSelecting() const { return isSelecting; }
    // The box is put back to rest after every selection.
    void RegisterOnceCheck(const Ref<CircleMain_LetterBox>& box) { InMainCircleEmptyBoxes.push_back(box); }

    void BeginSelection();
    void NotifyPointerReleased();
    // Announces the word once, however often it is called, and is idle afterwards even when a listener fails.
    void Finish();

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnFrame() override;

private:
    void SetupLineRenderer();
    void SetLine(const Ref<CircleMain_LetterBox>& box);
    void RemovePoint(int index);
    void ResetSelection();
    void Redraw();
    void ClearLineRenderer();
    bool IsActivePointerPressed() const;
    Vec2 GetPointerScreenPosition() const;
    Vec2 GetPointerWorldPos() const;
    Vec2 UiRectCenterToWorld(const GameObject& rectangle) const;
    Vec2 ToWorld(Vec2 screenPoint) const;

    std::vector<Ref<CircleMain_LetterBox>> InMainCircleEmptyBoxes;
    std::vector<Ref<CircleMain_LetterBox>> lineLetters;
    // The centres of those letters and then the pointer, as last drawn.
    std::vector<Vec2> anchorPoints;
    bool isSelecting = false;
    bool startedWithTouch = false;
};
