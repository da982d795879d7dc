/*
 * Reads the touches and the mouse once a frame and raises begin, move and end events for gestures
 * of one or two fingers. The frame's sample is recorded first, then the number of visible touches
 * picks a handler. The gesture in progress is remembered with its last position, so that a change
 * in the number of fingers can end it properly before another begins. The short tap check comes
 * last because it judges the sample just recorded.
 */
#include "legacy/BallTouchHandler.h"

#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"

namespace Brimo::BrimoOld {
namespace {

using UtilsOld::TouchState;

constexpr std::size_t historyLength = 21;

const StaticReset reset(BallTouchHandler::idleSince);

}  // namespace

float BallTouchHandler::GetIdleTime() {
    // Subtracts as double and narrows only the small difference, which keeps fractions of a second
    // exact after a long run.
    return static_cast<float>(Time::RealNow() - idleSince);
}

void BallTouchHandler::OnStart() {
    idleSince = Time::RealNow();
    multiTouchEnabled = false;
    // Scales the field in place, so a limit set before the start is in unscaled pixels.
    tapMagnitudeLimit *= UtilsOld::GetDPIratio();
}

void BallTouchHandler::OnUpdate() {
    const std::span<const Touch> touches = VisibleTouches();
    const bool isOneDown = touches.size() == 1 || Input::GetMouseButton(0);
    RecordSample(isOneDown);

    if (!touches.empty()) idleSince = Time::RealNow();
    switch (touches.size()) {
        case 0: HandleMouse(); break;
        case 1: HandleOneFinger(touches[0]); break;
        case 2: HandleTwoFingers(touches[0].position, touches[1].position); break;
        // Three or more fingers are no gesture: whichever was in progress ends, and nothing is
        // tracked until the count drops.
        default: EndIfInProgress(handeledTouches); Remember(Gesture::None);
    }
    previousNumberOfTouches = touches.size();
    // Can only turn it off. Once the finger has strayed or stayed too long, it takes a new touch
    // in RecordSample to turn it on again.
    shortTapPossible = shortTapPossible && isOneDown && IsStillShortTap();
    idleTime = GetIdleTime();
}

// Without multi-touch this is a view of the touch with finger id 0, or an empty one if that finger
// is not down, even when others are.
std::span<const Touch> BallTouchHandler::VisibleTouches() const {
    const std::span<const Touch> touches = Input::Touches();
    if (multiTouchEnabled) return touches;
    const auto first = std::ranges::find(touches, 0, &Touch::fingerId);
    return {first, first == touches.end() ? first : first + 1};
}

void BallTouchHandler::RecordSample(bool isOneDown) {
    const TouchState phase = UtilsOld::getTouchState(0);
    if (phase == TouchState::touchNone) return;

    Vec2 point = UtilsOld::getTouchPositionVector2(0);
    if (phase == TouchState::touchBegin) {
        lastTouchStartPoint = point;
        lastTouchStartTime = Time::Now();
        shortTapPossible = shortTapPossible || isOneDown;
    }
    isScreenTouched = phase != TouchState::touchEnd;
    // A lift repeats the previous sample's point, so it adds no distance to the short tap check.
    if (!isScreenTouched && lastTouch) point = lastTouch->point;

    lastTouch = {point, Time::Now(), lastTouchStartPoint, lastTouchStartTime, phase};
    if (lastTouches.size() == historyLength) lastTouches.pop_front();
    lastTouches.push_back(*lastTouch);
}

void BallTouchHandler::HandleMouse() {
    EndIfInProgress(Gesture::TwoFingers);

    // One body serves both buttons: the trailing distance is absent for one finger and 0 for two.
    // A held button raises a move each frame, even if the mouse rests.
    const auto report = [](int button, const auto& begin, const auto& move, const auto& end,
                           auto... distance) {
        const bool isHeld = Input::GetMouseButton(button);
        if (!isHeld && !Input::GetMouseButtonUp(button)) return;
        (Input::GetMouseButtonDown(button) ? begin
         : isHeld                          ? move
                                           : end)
            .Raise(Vec3(Input::MousePosition(), 0.0f), distance...);
        idleSince = Time::RealNow();
    };
    report(0, OneTouchBeginEvent, OneTouchMoveEvent, OneTouchEndEvent);
    report(1, TwoTouchBeginEvent, TwoTouchMoveEvent, TwoTouchEndEvent, 0.0f);
}

void BallTouchHandler::HandleOneFinger(const Touch& touch) {
    EndIfInProgress(Gesture::TwoFingers);
    const Vec3 position(touch.position, 0.0f);
    if (touch.phase == TouchPhase::Began)
        FireOneTouchBegin(position);
    else if (touch.phase == TouchPhase::Moved)
        FireOneTouchMove(position);
    else if (!touch.IsActive())
        FireOneTouchEnd(position);
    // Stored even when the finger rests, since a second finger may land next and the end event
    // then needs this position.
    Remember(Gesture::OneFinger, touch.position);
}

void BallTouchHandler::HandleTwoFingers(Vec2 first, Vec2 second) {
    // Has to precede Remember, which overwrites the position that the end event reports.
    EndIfInProgress(Gesture::OneFinger);
    Remember(Gesture::TwoFingers, (first + second) * 0.5f, Math::Distance(first, second));
    // Still the previous frame's count, as OnUpdate stores the new one after the handlers. Going
    // from one or three fingers to two therefore begins a gesture, and staying at two moves it.
    if (previousNumberOfTouches == 2)
        FireTwoTouchMove(previousTouchPosition, previousTouchDistance);
    else
        FireTwoTouchBegin(previousTouchPosition, previousTouchDistance);
}

void BallTouchHandler::EndIfInProgress(Gesture gesture) {
    if (handeledTouches != gesture) return;
    if (gesture == Gesture::OneFinger) FireOneTouchEnd(previousTouchPosition);
    if (gesture == Gesture::TwoFingers) FireTwoTouchEnd(previousTouchPosition, previousTouchDistance);
    // Cleared so that a second call does not raise the end event again.
    handeledTouches = Gesture::None;
}

void BallTouchHandler::Remember(Gesture gesture, Vec2 position, float distance) {
    handeledTouches = gesture;
    previousTouchPosition = Vec3(position, 0.0f);
    previousTouchDistance = distance;
}

bool BallTouchHandler::IsStillShortTap() const {
    return lastTouch && lastTouch->time - lastTouch->startTime < tapTimeLimit &&
           Math::Distance(lastTouch->point, lastTouch->startPoint) <= tapMagnitudeLimit;
}

}  // namespace Brimo::BrimoOld
