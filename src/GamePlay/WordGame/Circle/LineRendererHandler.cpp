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

Vec2 GetPointerScreenPosition(bool startedWithTouch) {
    if (const Touch* touch = FirstHeldTouch())
        return touch->position;
    return (startedWithTouch ? Input::PrimaryTouch() : Input::Mouse()).position;
}

} // namespace

DESCRIBE(LineRendererHandler, Component) {
    FIELDS(targetCamera, lineRenderer, smoothness, selectedLetters_So, onLetterBoxClickedDown, onCancelLetterSelection,
           onMainCircleClickedUp);
    OPERATIONS(BeginSelection, NotifyPointerReleased);
}

void LineRendererHandler::OnCreated() {
    if (!targetCamera)
        targetCamera = Camera::Main() ? Camera::Main() : Scene::Find<Camera>();
    if (!lineRenderer)
        lineRenderer = GetComponent<LineRenderer>();
    if (!lineRenderer)
        Log::Error("[LineRendererHandler] No LineRenderer found.");
    Redraw();
}

void LineRendererHandler::OnEnabled() {
    Listen(onLetterBoxClickedDown->OnLetterBoxClickedDown, &LineRendererHandler::SetLine);
    Listen(onCancelLetterSelection->OnCancelLetterSelection, &LineRendererHandler::RemovePoint);
}

void LineRendererHandler::OnFrame() {
    if (!isSelecting)
        return;
    if (startedWithTouch ? HasActiveTouch() : Input::Mouse().held)
        Redraw();
    else
        Finish();
}

void LineRendererHandler::BeginSelection() {
    isSelecting = true;
    startedWithTouch = HasActiveTouch();
}

void LineRendererHandler::NotifyPointerReleased() {
    if (isSelecting)
        Finish();
}

void LineRendererHandler::Finish() {
    if (!isSelecting && lineLetters.empty())
        return;
    try {
        onMainCircleClickedUp->InvokeEvent(WordOf(lineLetters));
    } catch (...) {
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
    if (std::ranges::count(lineLetters, box) > 0)
        return;
    if (!isSelecting)
        BeginSelection();
    lineLetters.push_back(box);
    Redraw();
}

void LineRendererHandler::RemovePoint(int index) {
    if (index >= 0 && index < std::ssize(lineLetters))
        lineLetters.erase(lineLetters.begin() + index);
    Redraw();
}

void LineRendererHandler::ResetSelection() {
    for (const auto& box : InMainCircleEmptyBoxes) {
        box->OnceCheck = false;
        box->ToDefualtColor();
    }
    selectedLetters_So->RemoveAllLetters();
    lineLetters.clear();
    isSelecting = startedWithTouch = false;
    Redraw();
}

void LineRendererHandler::Redraw() {
    if (!lineRenderer)
        return;
    std::vector<Vec2> anchorPoints;
    for (const auto& box : lineLetters)
        anchorPoints.push_back(ToWorld(ScreenRect(box->Owner()).Center()));
    if (!anchorPoints.empty())
        anchorPoints.push_back(ToWorld(GetPointerScreenPosition(startedWithTouch)));
    lineRenderer->positions = GetSmoothPoints(anchorPoints, smoothness);
}

Vec2 LineRendererHandler::ToWorld(Vec2 screenPoint) const {
    return targetCamera ? targetCamera->ScreenToWorldPoint(screenPoint) : Vec2();
}
