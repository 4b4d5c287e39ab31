/*
 * Collects the boxes entered during a drag and draws a smooth line through them to the pointer,
 * anew each frame. The first box entered starts a selection, and a release ends it, whether a box
 * reports it or OnFrame notices it. Finish then announces the word and resets the line, the shared
 * selection and the registered boxes. Its own list follows the shared selection through the two
 * events it listens to, so both must keep the same order.
 */
#include "GamePlay/WordGame/Circle/LineRendererHandler.h"

#include "DataAssets/Shared/CustomEvent/Channels.h"
#include "DataAssets/WordGame/SelectedLetters_So.h"
#include "Engine/Assets/Describe.h"
#include "Engine/Input/Input.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/LineRenderer.h"
#include "Engine/Ui/ScreenSpace.h"
#include "GamePlay/WordGame/Circle/CircleMain_LetterBox.h"
#include "GamePlay/WordGame/Circle/SmoothPoints.h"

namespace {

const Touch* FirstHeldTouch() {
    const auto touches = Input::Touches();
    const auto held = std::ranges::find_if(touches, &Touch::held);
    return held == touches.end() ? nullptr : &*held;
}

bool HasActiveTouch() {
    return FirstHeldTouch() || Input::PrimaryTouch().held;
}

} // namespace

DESCRIBE(LineRendererHandler, Component) {
    FIELDS(targetCamera, lineRenderer, smoothness, selectedLetters_So, onLetterBoxClickedDown, onCancelLetterSelection,
           onMainCircleClickedUp);
    OPERATIONS(BeginSelection, NotifyPointerReleased);
}

void LineRendererHandler::OnCreated() {
    // A camera that was set wins, then the main one, then one found in the scene. Without any,
    // ToWorld gives the origin.
    if (!targetCamera)
        targetCamera = Camera::Main() ? Camera::Main() : Scene::Find<Camera>();
    SetupLineRenderer();
}

void LineRendererHandler::SetupLineRenderer() {
    if (!lineRenderer)
        lineRenderer = GetComponent<LineRenderer>();
    // Only the drawing depends on it: the draw methods test for null, and words are still
    // collected and announced.
    if (!lineRenderer)
        Log::Error("[LineRendererHandler] No LineRenderer found.");
    ClearLineRenderer();
}

void LineRendererHandler::OnEnabled() {
    Listen(onLetterBoxClickedDown->OnLetterBoxClickedDown, &LineRendererHandler::SetLine);
    Listen(onCancelLetterSelection->OnCancelLetterSelection, &LineRendererHandler::RemovePoint);
}

void LineRendererHandler::OnFrame() {
    if (!isSelecting)
        return;
    // Polling catches a release that no letter box reports.
    if (IsActivePointerPressed())
        Redraw();
    else
        Finish();
}

void LineRendererHandler::BeginSelection() {
    isSelecting = true;
    // Kept for the whole selection, so that a drag begun by touch is not ended by the state of the
    // mouse button.
    startedWithTouch = HasActiveTouch();
}

void LineRendererHandler::NotifyPointerReleased() {
    if (isSelecting)
        Finish();
}

void LineRendererHandler::Finish() {
    // The reset clears both conditions, so a release seen by a box and then by OnFrame is
    // announced once.
    if (!isSelecting && lineLetters.empty())
        return;
    // Spelled now, since the reset empties lineLetters.
    const std::string finishWord = WordOf(lineLetters);
    try {
        onMainCircleClickedUp->InvokeEvent(finishWord);
    } catch (...) {
        // Without this a listener's exception would leave isSelecting true and the old letters in
        // the line.
        ResetSelection();
        throw;
    }
    ResetSelection();
}

void LineRendererHandler::SetLine(const Ref<CircleMain_LetterBox>& box) {
    if (!box) {
        Log::Error("[LineRendererHandler] letterBox is null");
        return;
    }
    // Entering a box again adds no point. Whether it takes the last one off is decided elsewhere
    // and arrives through RemovePoint.
    if (std::ranges::count(lineLetters, box) > 0)
        return;
    if (!isSelecting)
        BeginSelection();
    lineLetters.push_back(box);
    Redraw();
}

void LineRendererHandler::RemovePoint(int index) {
    // The index is the place of the box taken off, so dropping the third of three sends 2. One out
    // of range removes nothing.
    if (index >= 0 && index < std::ssize(lineLetters))
        lineLetters.erase(lineLetters.begin() + index);
    Redraw();
}

void LineRendererHandler::ResetSelection() {
    // Goes through all registered boxes, not just lineLetters: a letter taken off by sliding back
    // has left the line but is still lit.
    for (const auto& box : InMainCircleEmptyBoxes) {
        box->OnceCheck = false;
        box->ToDefualtColor();
    }
    selectedLetters_So->RemoveAllLetters();
    lineLetters.clear();
    isSelecting = startedWithTouch = false;
    ClearLineRenderer();
}

void LineRendererHandler::Redraw() {
    if (!lineRenderer || lineLetters.empty())
        return ClearLineRenderer();
    anchorPoints.clear();
    for (const auto& box : lineLetters)
        anchorPoints.push_back(UiRectCenterToWorld(box->Owner()));
    // Thanks to the pointer even a single letter makes two anchors, enough for a line.
    anchorPoints.push_back(GetPointerWorldPos());
    lineRenderer->positions = GetSmoothPoints(anchorPoints, smoothness);
}

void LineRendererHandler::ClearLineRenderer() {
    if (lineRenderer)
        lineRenderer->positions.clear();
}

bool LineRendererHandler::IsActivePointerPressed() const {
    return startedWithTouch ? HasActiveTouch() : Input::Mouse().held;
}

Vec2 LineRendererHandler::GetPointerScreenPosition() const {
    // A held touch goes first, even in a selection that the mouse began.
    if (const Touch* touch = FirstHeldTouch())
        return touch->position;
    return (startedWithTouch ? Input::PrimaryTouch() : Input::Mouse()).position;
}

Vec2 LineRendererHandler::GetPointerWorldPos() const {
    return ToWorld(GetPointerScreenPosition());
}

Vec2 LineRendererHandler::UiRectCenterToWorld(const GameObject& rectangle) const {
    return ToWorld(ScreenRect(rectangle).Center());
}

Vec2 LineRendererHandler::ToWorld(Vec2 screenPoint) const {
    return targetCamera ? targetCamera->ScreenToWorldPoint(screenPoint) : Vec2();
}
