#include "gameplay/mapcamera/ScrollCamera.h"

#include "foundation/time/FrameRate.h"
#include "foundation/util/TransformExtensions.h"

namespace Brimo {

void ScrollCamera::DescribeFields(Fields& fields) {
    fields("lerpFactor", lerpFactor);
    fields("lerpStopTreshold", lerpStopTreshold);
    fields("scrollFactor", scrollFactor);
    fields("inertiaAcceleration", inertiaAcceleration);
    fields("inertiaStopTreshold", inertiaStopTreshold);
    fields("inertialSwitchThreshold", inertialSwitchThreshold);
    fields("springLengthX", springLengthX);
    fields("dragStartTreshold", dragStartTreshold);
    fields("targetPlaneReference", targetPlaneReference);
}

void ScrollCamera::OnWake() {
    camera = GetComponent<Camera>();
    if (targetPlaneReference) targetPlane = ProjectionPlane::Of(*targetPlaneReference);
}

void ScrollCamera::SetLimits(float newMinX, float newMaxX) {
    minX = newMinX;
    maxX = newMaxX;
    GoTo(GetPosition().x, true);
}

void ScrollCamera::GoTo(float x, bool instant) {
    targetX = Math::Clamp(x, minX, maxX);
    if (instant) {
        SetPositionX_(GetTransform(), targetX);
    } else {
        moveType = MoveType::target;
    }
}

void ScrollCamera::SetInteractable(bool value) {
    interactable = value;
    if (!interactable) DragEnd();
}

void ScrollCamera::DragBegin(Vec2 screenPoint) {
    if (!interactable) return;
    prevInputPoint = screenPoint;
    previousTime = 0.0;
    velocityX = 0.0f;
    trail.Restart(Time::UnscaledNow(), screenPoint);
    // A second finger joins the drag that is under way.
    if (std::exchange(haveInput, true)) return;
    dragStartFired = false;
    dragBeginPosition = GetPosition();
}

void ScrollCamera::DragContinue(Vec2 screenPoint) {
    constexpr double sameFrame = 1e-5;
    if (!haveInput) return;
    const float pulled = targetPlane.ProjectScreenPoint(*camera, prevInputPoint).x -
                         targetPlane.ProjectScreenPoint(*camera, screenPoint).x;
    const double elapsed = Time::Now() - std::exchange(previousTime, Time::Now());
    velocityX = elapsed < sameFrame ? 0.0f : pulled / static_cast<float>(elapsed);
    isSpeedOfFinger = true;
    prevInputPoint = screenPoint;
    trail.Follow(Time::UnscaledNow(), screenPoint);
}

// While the finger is down the map goes with it, frame by frame. What it is flung with is the finger's speed
// over its latest positions, since a frame often sees none or more than one of them, less the share of it
// that a frame at the tuned rate takes away, as the finger's last frame always did.
void ScrollCamera::DragEnd() {
    if (!std::exchange(haveInput, false)) return;
    velocityX = FlingSpeed() * FrameRate::Factor(inertiaAcceleration, 1.0f);
    if (dragStartFired) OnDragFinished.Raise();
}

float ScrollCamera::FlingSpeed() const {
    const std::optional<PointerTrail::Stretch> stretch =
        trail.LatestStretch(Time::UnscaledNow() - Time::UnscaledDelta());
    if (!stretch) return 0.0f;
    const float pulled = targetPlane.ProjectScreenPoint(*camera, stretch->from).x -
                         targetPlane.ProjectScreenPoint(*camera, stretch->to).x;
    return pulled / static_cast<float>(stretch->seconds);
}

Vec2 ScrollCamera::ViewSize() const {
    // The map is laid out before it first wakes.
    return 2.0f * HalfViewAt(*GetComponent<Camera>(), std::abs(GetPosition().z));
}

void ScrollCamera::OnLateUpdate() {
    ChooseMove();
    if (moveType == MoveType::target) MoveToTarget();
    if (moveType == MoveType::velocity) Coast();
}

void ScrollCamera::ChooseMove() {
    if (haveInput) {
        moveType = MoveType::velocity;
        if (!dragStartFired && Math::SqrLength(GetPosition() - dragBeginPosition) > dragStartTreshold) {
            dragStartFired = true;
            OnDragStarted.Raise();
        }
    } else if (moveType == MoveType::velocity && std::abs(velocityX) < inertialSwitchThreshold &&
               Overshoot() > 0.0f) {
        GoTo(GetPosition().x, false);
    }
}

void ScrollCamera::MoveToTarget() {
    const float x = Math::Lerp(GetPosition().x, targetX, Time::Delta() * lerpFactor);
    SetPositionX_(GetTransform(), x);
    if (std::abs(x - targetX) < lerpStopTreshold) moveType = MoveType::none;
}

// The spring and the inertia were tuned as factors for each frame at the tuned rate. A speed just taken from
// the finger counts as one such frame, so that the map goes as far as the finger did; a speed left to
// itself fades over the frames that this one's time makes, and carries the map as far in all as it would at
// the tuned rate.
void ScrollCamera::Coast() {
    const float frames = std::exchange(isSpeedOfFinger, false) ? 1.0f : FrameRate::Frames();
    // One slow frame can carry it past the spring, which must not fling it back.
    velocityX *= FrameRate::Factor(std::max(1.0f - Overshoot() / springLengthX, 0.0f), frames);
    SetPositionX_(GetTransform(), GetPosition().x + velocityX * Time::Delta() * scrollFactor *
                                                        FrameRate::CoastShare(inertiaAcceleration, frames));
    velocityX *= FrameRate::Factor(inertiaAcceleration, frames);
    // Beyond a limit it must go on, to be brought back in the next frame.
    if (!haveInput && std::abs(velocityX) < inertiaStopTreshold && Overshoot() == 0.0f)
        moveType = MoveType::none;
}

float ScrollCamera::Overshoot() const {
    const float x = GetPosition().x;
    return std::max({x - maxX, minX - x, 0.0f});
}

}  // namespace Brimo
