/*
 * Plays the touches of one finger: it lands, drags within limits of speed and length, and lifts
 * when it runs out of room. A later drag lands it again after a short pause.
 */
#include "pilot/Finger.h"

#include "engine/canvas/EventSystem.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"

namespace Brimo::Pilot {
namespace {

constexpr int fingerId = 0;
/// How far from the middle of the screen a stroke begins, and how far it may go.
constexpr float landingReach = 0.4f;
constexpr float reach = 0.48f;

Vec2 ToPixels(Vec2 position) {
    return Screen::Size() / 2.0f + position * Screen::Size().y;
}

}  // namespace

void Finger::Drag(Vec2 movement) {
    if (!position) return Land(Math::Normalized(movement));

    // At 60 frames a second this allows 0.05 screen heights a frame.
    movement = Math::ClampLength(movement, topSpeed * Time::UnscaledDelta());
    const Vec2 next = *position + movement;
    stroke += Math::Length(movement);
    // The movement that would overstep a limit is dropped, not shortened.
    if (stroke > longestStroke || std::abs(next.x) > reach * Screen::Aspect() || std::abs(next.y) > reach)
        return Lift();
    position = next;
    InputFeed::FingerMove(fingerId, ToPixels(next));
}

void Finger::Lift() {
    if (!std::exchange(position, std::nullopt)) return;
    InputFeed::FingerUp(fingerId);
    liftTime = Time::UnscaledNow();
}

void Finger::Land(Vec2 direction) {
    constexpr double rounding = 1e-4;
    // The tolerance keeps a sum of frame times just under 0.1 s from costing another frame.
    if (Time::UnscaledNow() - liftTime < liftSeconds - rounding) return;
    // Landing opposite to the movement leaves the longest way to drag.
    position = -direction * landingReach;
    if (EventSystem::IsPointerOverUI(ToPixels(*position))) position = Vec2();
    stroke = 0.0f;
    InputFeed::FingerDown(fingerId, ToPixels(*position));
}

}  // namespace Brimo::Pilot
