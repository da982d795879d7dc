/*
 * Scrolls by writing the anchored position of `content`. A drag notes where it began, each drag
 * event places the content relative to that start, and the late update meanwhile measures its
 * speed. After release the same update coasts with that speed or springs back past an end. The
 * limits are worked out afresh at each use, so the content or the view may change size in between.
 */
#include "engine/canvas/controls/ScrollRect.h"

#include "engine/render/Camera.h"

namespace Brimo {

namespace {

constexpr float springTime = 0.1f;
/// Units a second.
constexpr float slowestSpeed = 1.0f;
/// How quickly, per second, the coasting speed follows the pointer's.
constexpr float speedTracking = 15.0f;

/// How far content follows a pull past its end: ever less, and never a whole view.
float Stretched(float pull, float viewLength) {
    // A pull of 100 in a view of 100 gives 55 / 1.55, about 35. Only the divisor takes the
    // absolute value, so the sign of the pull survives.
    constexpr float give = 0.55f;
    return viewLength > 0.0f ? pull * give / (1.0f + std::abs(pull) * give / viewLength) : 0.0f;
}

}  // namespace

Vec2 ScrollRect::GetNormalizedPosition() const {
    if (!View()) return {};
    const Travel travel = GetTravel();
    Vec2 position;
    for (const int axis : {0, 1}) {
        const float length = travel.max[axis] - travel.min[axis];
        // With travel from -300 to 0, a position of -75 gives 0.25. An axis without travel stays
        // at 0 instead of dividing by zero.
        if (length > 0.0f)
            position[axis] = (travel.max[axis] - content->GetAnchoredPosition()[axis]) / length;
    }
    return position;
}

void ScrollRect::OnBeginDrag(const PointerEvent& event) {
    const auto point =
        View() ? View()->ScreenToLocalPoint(event.pressPosition, event.camera.Get()) : std::nullopt;
    if (!point) return;
    isDragging = true;
    grabPoint = *point;
    // Resetting `lastPosition` too keeps movement from before the grab out of the first speed
    // measured.
    grabbedPosition = lastPosition = content->GetAnchoredPosition();
    velocity = {};
}

void ScrollRect::OnDrag(const PointerEvent& event) {
    const auto point = View() ? View()->ScreenToLocalPoint(event.position, event.camera.Get()) : std::nullopt;
    if (!point || !isDragging) return;
    const Travel travel = GetTravel();
    // Counted from the start of the drag, not from the last event, so a pointer that comes back
    // from beyond an end finds the content where it held it.
    const Vec2 wanted = grabbedPosition + *point - grabPoint;
    Vec2 position = content->GetAnchoredPosition();
    for (const int axis : {0, 1}) {
        if (!Scrolls(axis)) continue;
        position[axis] = Math::Clamp(wanted[axis], travel.min[axis], travel.max[axis]);
        // The position is already clamped here, so the difference is just the part of the pull
        // beyond the end, and 0 within the travel.
        if (elastic) position[axis] += Stretched(wanted[axis] - position[axis], View()->GetSize()[axis]);
    }
    content->SetAnchoredPosition(position);
}

void ScrollRect::OnScroll(const PointerEvent& event) {
    if (!View() || isDragging || !(horizontal || vertical)) return;
    const int axis = vertical ? 1 : 0;
    // The vertical axis wins when both are on. With only the horizontal one, either wheel
    // direction scrolls.
    const float notches = vertical ? -event.scrollDelta.y : event.scrollDelta.y - event.scrollDelta.x;
    const Travel travel = GetTravel();
    Vec2 position = content->GetAnchoredPosition();
    position[axis] =
        Math::Clamp(position[axis] + notches * scrollSensitivity, travel.min[axis], travel.max[axis]);
    content->SetAnchoredPosition(position);
    velocity = {};
}

void ScrollRect::DescribeFields(Fields& fields) {
    fields("content", content);
    fields("horizontal", horizontal);
    fields("vertical", vertical);
    fields("elastic", elastic);
    fields("decelerationRate", decelerationRate);
    fields("scrollSensitivity", scrollSensitivity);
}

void ScrollRect::OnLateUpdate() {
    const float deltaTime = Time::UnscaledDelta();
    if (!View() || deltaTime <= 0.0f) return;
    if (!isDragging) return Coast(deltaTime);
    const Vec2 position = content->GetAnchoredPosition();
    // A frame of 1/60 s moves the speed a quarter of the way to the latest reading, so one jerky
    // frame does not decide the coasting, and a pointer held still lets it fade.
    velocity = Math::Lerp(velocity, (position - std::exchange(lastPosition, position)) / deltaTime,
                          speedTracking * deltaTime);
}

void ScrollRect::OnDisable() {
    isDragging = false;
    velocity = {};
}

ScrollRect::Travel ScrollRect::GetTravel() const {
    const Rect view = View()->GetRect();
    const Vec2 size = content->GetSize() * Vec2(content->GetLocalScale());
    const Vec2 toAnchored = content->GetAnchoredPosition() - Vec2(content->GetLocalPosition());
    // Content that is too small counts as filling the view.
    const Vec2 covered = glm::max(size, view.Size());
    // At `max` the low edges of content and view meet. A view from -50 to 50 and content 300 long
    // with pivot 0.5 give 100, and a `min` of -100. For small content both ends are equal.
    const Vec2 max = view.Min() + covered * content->GetPivot() + toAnchored;
    return {max - (covered - view.Size()), max};
}

void ScrollRect::SetNormalizedPosition(int axis, float position) {
    if (!View()) return;
    const Travel travel = GetTravel();
    Vec2 place = content->GetAnchoredPosition();
    place[axis] = Math::Lerp(travel.max[axis], travel.min[axis], position);
    content->SetAnchoredPosition(place);
    velocity[axis] = 0.0f;
}

void ScrollRect::Coast(float deltaTime) {
    constexpr float closeEnough = 0.05f;
    const Travel travel = GetTravel();
    Vec2 position = content->GetAnchoredPosition();
    for (const int axis : {0, 1}) {
        if (!Scrolls(axis)) continue;
        float& place = position[axis];
        float& speed = velocity[axis];
        const float end = Math::Clamp(place, travel.min[axis], travel.max[axis]);
        if (std::abs(place - end) > closeEnough && elastic) {
            place = Math::SmoothDamp(place, end, speed, springTime, deltaTime);
            // Snapping ends the spring, which would otherwise creep on in ever smaller steps.
            if (std::abs(place - end) <= closeEnough) std::tie(place, speed) = std::pair(end, 0.0f);
            continue;
        }
        // The power makes the slowing independent of the frame rate: at 0.135, a speed of 100 is
        // 13.5 after a second. Decay alone would never reach 0, hence the cut-off.
        speed = std::abs(speed) < slowestSpeed ? 0.0f : speed * std::pow(decelerationRate, deltaTime);
        place += speed * deltaTime;
        if (!elastic) place = Math::Clamp(place, travel.min[axis], travel.max[axis]);
    }
    content->SetAnchoredPosition(position);
}

}  // namespace Brimo
