/*
 * Moves the map camera with finger drags, pinches, the mouse and scripted flights. Input handlers
 * and flight tweens write destination; each update eases current towards it and places the camera
 * from current. A begin handler must record previousInput before the drag handlers run, since they
 * work with differences, and it stops a flight so that the two do not both write destination.
 */
#include "menus/map/MapCamera_OLD.h"

#include "foundation/time/FrameRate.h"
#include "menus/UI.h"

namespace Brimo {
namespace {

/// Of the way to where it is going, in each frame at the tuned rate.
constexpr float easePerFrame = 0.7f;
constexpr float flightSeconds = 0.4f;
constexpr float distancePerPinchPixel = -0.1f;
constexpr float pinchPixelsPerWheelStep = 10.0f;
/// Once the map has been dragged this far, squared, the finger presses no button.
constexpr float dragThreshold = 0.4f;

}  // namespace

void MapCamera_OLD::DescribeFields(Fields& fields) {
    fields("ui", ui);
    fields("interactable", interactable);
    fields("camera", camera);
    fields("target", target);
    fields("initialDistance", initialDistance);
    fields("initialPosition", initialPosition);
}

void MapCamera_OLD::OnWake() {
    ui->SetInteractable(true);
    projectionPlane = ProjectionPlane::Of(*target);
    SetToInitalLocation();
}

void MapCamera_OLD::OnUpdate() {
    const float share = FrameRate::Share(easePerFrame, FrameRate::Frames());
    current = {Math::Lerp(current.position, destination.position, share),
               Math::Lerp(current.distance, destination.distance, share)};
    ApplyCurrentValues();
}

void MapCamera_OLD::ApplyCurrentValues() const {
    camera->GetTransform().SetPosition(target->TransformDirection(Vec3(current.position, -current.distance)));
}

void MapCamera_OLD::SetToInitalLocation() {
    current = {initialPosition, initialDistance};
    // Only the destination is limited, so a start outside the limits glides in over the next
    // updates.
    destination = ApplyLimits(current);
}

void MapCamera_OLD::GoTo(const Rect& rect) {
    StopTweens();
    const View goal = CalculateDestination(rect);
    // The tween keeps a reference to the value it changes, so it must be given a member, not a
    // local; both calls pass parts of destination.
    const auto fly = [this]<class T>(T& value, T to, Ease ease) {
        return Tween::FromTo(this, TweenClock::Scaled, value, to, flightSeconds,
                             [&value](T now) { value = now; })
            .SetEase(ease);
    };
    tweenDistance = fly(destination.distance, goal.distance, Ease::InOutSine);
    tweenPosition = fly(destination.position, goal.position, Ease::InOutQuad);
}

void MapCamera_OLD::StopTweens() {
    tweenPosition.Kill();
    tweenDistance.Kill();
}

MapCamera_OLD::View MapCamera_OLD::CalculateDestination(const Rect& rect) const {
    return ApplyLimits({rect.Center(), DistancesToFit(rect.Size()).y});
}

MapCamera_OLD::View MapCamera_OLD::ApplyLimits(View view) const {
    // Distance comes first because the size of the visible area, and so the room left for the
    // position, depends on it.
    const float distance = Math::Clamp(view.distance, minDistance, maxDistance);
    return {KeepViewInside(view.position, HalfViewAt(*camera, distance), limits), distance};
}

Rect MapCamera_OLD::GetLimitsRect(const RectTransform& area) const {
    std::array<Vec3, 4> corners = area.GetWorldCorners();
    for (Vec3& corner : corners) corner = target->InverseTransformDirection(corner);
    // Corner 0 is the origin, corner 2 gives the width and corner 1 the height: (1, 2), (11, 8)
    // and (1, 8) make a rect 10 wide and 6 high.
    return {corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[1].y - corners[0].y};
}

void MapCamera_OLD::SetLimits(const Rect& rect) {
    limits = rect;
    const Vec2 fitting = DistancesToFit(rect.Size());
    // Both ends take the smallest of the three, so the clamp in ApplyLimits leaves one distance:
    // fitting values 12 and 9 with a maximum of 20 give 9.
    minDistance = maxDistance = std::min({fitting.x, fitting.y, maximumDistance});
}

bool MapCamera_OLD::TakesInput() const {
    return interactable && ui->interactable();
}

void MapCamera_OLD::ProcessInput(View input) {
    const Vec3 pulled = projectionPlane.ProjectScreenPoint(*camera, input.position) -
                        projectionPlane.ProjectScreenPoint(*camera, previousInput.position);
    // Subtracted, because the camera must move against the finger for the map to follow it.
    destination.position -= Vec2(pulled);
    // Fingers spread by 50 pixels change the distance by 50 * -0.1 = -5, bringing the camera
    // nearer.
    destination.distance += (input.distance - previousInput.distance) * distancePerPinchPixel;
    if (allowButtonsInteraction &&
        Math::SqrLength(destination.position - positionAtDragStart) > dragThreshold) {
        allowButtonsInteraction = false;
        ui->EnableEventSystem(false);
    }
    destination = ApplyLimits(destination);
    previousInput = input;
}

void MapCamera_OLD::ReleaseButtons() {
    // The exchange rearms the flag and returns its old value, so the event system is switched back
    // on only after a drag had switched it off.
    if (!std::exchange(allowButtonsInteraction, true)) ui->EnableEventSystem(true);
}

void MapCamera_OLD::OnTouchBegin(const TouchInfo& touch) {
    if (!TakesInput()) return;
    StopTweens();
    previousInput = {touch.position};
    positionAtDragStart = destination.position;
}

void MapCamera_OLD::OnTouchDrag(const TouchInfo& touch) {
    // Passing the previous distance makes its difference 0, so one finger only pans.
    if (TakesInput()) ProcessInput({touch.position, previousInput.distance});
}

void MapCamera_OLD::OnTouchEnd(const TouchInfo&) {
    if (TakesInput()) ReleaseButtons();
}

void MapCamera_OLD::OnDoubleTouchBegin(const TouchInfo& touch0, const TouchInfo& touch1) {
    if (!TakesInput()) return;
    StopTweens();
    previousInput = {Midpoint(touch0, touch1), Math::Distance(touch0.position, touch1.position)};
    ListenToOneFinger(false);
}

void MapCamera_OLD::OnDoubleTouchDrag(const TouchInfo& touch0, const TouchInfo& touch1) {
    if (!TakesInput()) return;
    ListenToOneFinger(false);
    ProcessInput({Midpoint(touch0, touch1), Math::Distance(touch0.position, touch1.position)});
}

void MapCamera_OLD::OnDoubleTouchEnd(const std::optional<TouchInfo>& remainingTouch) {
    if (!TakesInput()) return;
    ListenToOneFinger(true);
    // Restarts from the remaining finger; measuring from the old midpoint would make the map jump.
    if (remainingTouch) previousInput = {remainingTouch->position};
    ReleaseButtons();
}

// The left button is a finger already, and is left to the touch handlers.
void MapCamera_OLD::EmulateTouchesWithMouse() {
    if (!TakesInput() || !Input::Touches().empty()) return;
    constexpr int rightButton = 1;
    const TouchInfo mouse{.position = Input::MousePosition()};
    if (Input::GetMouseButtonDown(rightButton)) {
        OnTouchBegin(mouse);
    } else if (Input::GetMouseButton(rightButton)) {
        // One wheel step adds 10 pixels to the pinch, which ProcessInput turns into a distance
        // change of -1.
        ProcessInput(
            {mouse.position, previousInput.distance + Input::MouseScrollDelta().y * pinchPixelsPerWheelStep});
    } else if (Input::GetMouseButtonUp(rightButton)) {
        OnTouchEnd(mouse);
    }
}

}  // namespace Brimo
