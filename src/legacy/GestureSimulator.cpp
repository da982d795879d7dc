/*
 * Feeds `BallTouchHandler` a made-up swipe, one point per frame, while a marker shows where it is.
 * A swipe sends a begin, a move for each of ten points, and an end in the frame after the last
 * move. `simulate` stays set throughout and keeps a second swipe from starting.
 */
#include "legacy/GestureSimulator.h"

#include "engine/canvas/RectTransform.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "legacy/BallTouchHandler.h"

namespace Brimo::BrimoOld {
namespace {

constexpr int pointCount = 10;
constexpr float pointSpacing = 100.0f;  ///< Reference pixels.
constexpr float acrossScreen = 0.7f;

}  // namespace

void GestureSimulator::createTouchList() {
    // With a multiplier of 2 the points lie 50 pixels apart, so the swipe climbs from 0 to 450.
    const float step = pointSpacing / UtilsOld::GetScreenTouchMultiplier();
    touches.clear();
    for (int i = 0; i < pointCount; ++i)
        touches.emplace_back(acrossScreen * Screen::Size().x, step * static_cast<float>(i), 0.0f);
}

void GestureSimulator::TwoTouchEnd(Vec3, float) {
    // Checked before the rebuild, so the points of a running swipe stay as they are.
    if (!CanStart()) return;
    createTouchList();
    StartSwipe();
}

void GestureSimulator::OnStart() {
    guiTexture = GetComponent<Graphic>();
    RectTransform::Of(*this).SetSizeDelta(Vec2(markerWidth / UtilsOld::GetScreenTouchMultiplier()));
    createTouchList();
}

void GestureSimulator::OnUpdate() {
    if (simulate)
        AdvanceSwipe();
    else
        guiTexture->SetEnabled(false);
    // Comes after the advance, so the begin and the first move fall in different frames.
    if (Input::GetMouseButtonUp(1) && CanStart()) StartSwipe();
}

bool GestureSimulator::CanStart() const {
    return !simulate && Application::IsEditor();
}

void GestureSimulator::StartSwipe() {
    currentTouchIdx = 0;
    simulate = true;
    BallTouchHandler::FireOneTouchBegin(touches.front());
}

void GestureSimulator::AdvanceSwipe() {
    if (currentTouchIdx == touches.size()) {
        simulate = false;
        BallTouchHandler::FireOneTouchEnd(touches.back());
        return;
    }
    const Vec3 point = touches[currentTouchIdx++];
    BallTouchHandler::FireOneTouchMove(point);
    guiTexture->SetEnabled(true);
    RectTransform::Of(*this).SetAnchors(Vec2(point) / Screen::Size());
}

}  // namespace Brimo::BrimoOld
