/*
 * Moves a horizontal scroll view to a child, at once or by easing toward a stored target, and
 * derives the start and arrival events from how the content really moves. Each late update takes a
 * glide step first and then compares the content with its last known position, so glides, drags
 * and coasting are all noticed in the same way. A jump or a new drag drops the glide.
 */
#include "foundation/input/ScrollRectController.h"

#include "engine/canvas/Image.h"

namespace Brimo {
namespace {

constexpr int leftCorner = 0;
constexpr int rightCorner = 3;

// A glide ends when it is this near its target, and moves less than this many units in a frame.
constexpr float arrivalDistance = 0.001f;
constexpr float arrivalStep = 1.0f;

}  // namespace

// The glide is dropped first, or the next late update would pull the content away from the child
// again.
void ScrollRectController::SetToChild(const RectTransform& childRect, bool closestVisible) {
    isAutoScrolling = false;
    ScrollHorizontalTo(GetScrollPositionForChild(childRect, closestVisible));
}

void ScrollRectController::ScrollToChild(const RectTransform& childRect, bool closestVisible) {
    autoScrollingTargetPosition = GetScrollPositionForChild(childRect, closestVisible);
    isAutoScrolling = true;
}

float ScrollRectController::GetScrollPositionForChild(const RectTransform& childRect,
                                                      bool closestVisible) const {
    const float scale = scrollRect->content->GetLocalScale().x;
    const float viewWidth = RectTransform::Of(*this).Width();
    const float travel = scale * scrollRect->content->Width() - viewWidth;
    // Also keeps the division below from meeting a zero or negative travel.
    if (travel <= 0.0f) return 0.0f;
    const float center = scale * (childRect.GetLocalPosition().x + childRect.GetRect().Center().x);
    const float offset =
        closestVisible ? center + scale * childRect.Width() / 2.0f - viewWidth : center - viewWidth / 2.0f;
    return Math::Clamp01(offset / travel);
}

float ScrollRectController::GetDistanceFromCenter(const RectTransform& childRect) const {
    return std::abs(GetTransform().InverseTransformPoint(childRect.GetPosition()).x);
}

// Tests whether the two spans overlap along world x, so an item that is partly in view, or just
// touches an edge, counts as visible. Height is ignored.
bool ScrollRectController::IsItemVisible(const RectTransform& item) {
    const auto& view = GetCorners(false);
    const auto corners = item.GetWorldCorners();
    return corners[leftCorner].x <= view[rightCorner].x && corners[rightCorner].x >= view[leftCorner].x;
}

// The corners are kept after the first call, so pass true once the view has moved or changed size.
const std::array<Vec3, 4>& ScrollRectController::GetCorners(bool recalculate) {
    if (recalculate || !worldCorners) worldCorners = RectTransform::Of(*this).GetWorldCorners();
    return *worldCorners;
}

void ScrollRectController::OnBeginDrag(const PointerEvent&) {
    isUserDragging = true;
    isAutoScrolling = false;
}

void ScrollRectController::OnEndDrag(const PointerEvent&) {
    isUserDragging = false;
    FireOnScrollingFinishedEvent();
}

void ScrollRectController::DescribeFields(Fields& fields) {
    fields("scrollRect", scrollRect);
    fields("lerpFactor", lerpFactor);
}

void ScrollRectController::OnWake() {
    // Made transparent and not removed, because this image catches the drags.
    if (const Ref<Image> image = GetComponent<Image>()) image->color = Colors::clear;
    ScrollHorizontalTo(0.0f);
}

void ScrollRectController::OnStart() {
    Scene::Destroy(scrollRect->content->GetComponent<Image>());
}

void ScrollRectController::OnLateUpdate() {
    if (isAutoScrolling) Glide();
    const Vec3 position = scrollRect->content->GetLocalPosition();
    isContentMoved = !Math::Approximately(position, previousContentPosition);
    if (isContentMoved) {
        previousContentPosition = position;
        if (!std::exchange(wasScrolling, true)) FireOnScrollingStartedEvent();
    } else if (wasScrolling && !isUserDragging) {
        // Reached only when the content is still and not held. A pause in the middle of a drag
        // therefore raises neither an arrival nor a second start.
        wasScrolling = false;
        FireOnArrivedEvent();
    }
}

void ScrollRectController::Glide() {
    // Covers a share of the remaining way: at factor 6 and 60 frames a second that is a tenth, so
    // 0 to 1 goes 0.1, 0.19 and so on. The steps shrink without reaching the target, hence the
    // arrival limits.
    const float position = Math::Lerp(scrollRect->GetNormalizedPosition().x, autoScrollingTargetPosition,
                                      lerpFactor * Time::Delta());
    ScrollHorizontalTo(position);
    // Relies on the late update storing the new content position only after this call.
    const float step = scrollRect->content->GetLocalPosition().x - previousContentPosition.x;
    if (std::abs(position - autoScrollingTargetPosition) < arrivalDistance && std::abs(step) < arrivalStep)
        isAutoScrolling = false;
}

}  // namespace Brimo
