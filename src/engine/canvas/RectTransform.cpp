/*
 * Derives an object's local position from its anchors, pivot, size and anchored position, and
 * passes changes on to the rectangles below. The link works both ways: a position set from outside
 * is turned back into an anchored one, with `isUpdatingPosition` telling the two apart. Screen
 * points are brought into the rectangle's own plane by a ray, which serves overlay and camera
 * canvases alike.
 */
#include "engine/canvas/RectTransform.h"

#include "engine/canvas/Canvas.h"

namespace Brimo {

// Throws for an object with a plain Transform, so callers get a usable reference and need no test.
RectTransform& RectTransform::Of(const GameObject& object) {
    if (auto* const rect = dynamic_cast<RectTransform*>(&object.GetTransform())) return *rect;
    throw std::logic_error(fmt::format("'{}' needs a RectTransform", object.name));
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    if (min == anchorMin && max == anchorMax) return;
    anchorMin = min;
    anchorMax = max;
    UpdateHierarchy();
}

void RectTransform::SetPivot(Vec2 newPivot) {
    // Children are placed relative to this pivot, so they have to be updated too.
    if (std::exchange(pivot, newPivot) != newPivot) UpdateHierarchy();
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    anchoredPosition = position;
    // Moving changes neither size nor pivot, so the children's local positions still hold.
    UpdatePosition();
}

void RectTransform::SetSizeDelta(Vec2 delta) {
    if (std::exchange(sizeDelta, delta) != delta) UpdateHierarchy();
}

RectTransform& RectTransform::Place(Vec2 anchor, Vec2 position, Vec2 size) {
    // With the pivot on the anchor, a position is a margin from that point: at the top right,
    // (-10, -10) leaves 10 on both sides.
    anchorMin = anchorMax = pivot = anchor;
    anchoredPosition = position;
    sizeDelta = size;
    UpdateHierarchy();
    return *this;
}

RectTransform& RectTransform::Stretch(float left, float bottom, float right, float top) {
    anchorMin = Anchor::bottomLeft;
    anchorMax = Anchor::topRight;
    // Margins of 10 left and 30 right give a `sizeDelta.x` of -40 and, with a pivot of 0.5, an
    // anchored x of 10 - 20 = -10.
    sizeDelta = -Vec2(left + right, bottom + top);
    anchoredPosition = Vec2(left, bottom) + sizeDelta * pivot;
    UpdateHierarchy();
    return *this;
}

// Local space has its origin at the pivot: a width of 100 with a pivot of 0.5 starts at -50.
Rect RectTransform::GetRect() const {
    const Vec2 size = GetSize();
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

std::array<Vec3, 4> RectTransform::GetWorldCorners() const {
    const Rect rect = GetRect();
    const Vec2 max = rect.Max();
    return {TransformPoint({rect.x, rect.y, 0.0f}), TransformPoint({rect.x, max.y, 0.0f}),
            TransformPoint({max.x, max.y, 0.0f}), TransformPoint({max.x, rect.y, 0.0f})};
}

std::optional<Vec2> RectTransform::ScreenToLocalPoint(Vec2 screenPoint, const Camera* camera) const {
    const Ray ray = camera ? camera->ScreenPointToRay(screenPoint) : Ray{Vec3(screenPoint, 0.0f)};
    const Mat4& matrix = LocalToWorld();
    // Solves origin + x * right + y * up = ray.At(distance); a scale of 0 along z does no harm.
    const glm::mat3 axes{Vec3(matrix[0]), Vec3(matrix[1]), -ray.direction};
    // Near 0 when the ray runs along the plane or the rectangle is scaled to nothing; then no
    // single point answers.
    if (std::abs(glm::determinant(axes)) < 1e-20f) return {};
    const Vec3 solution = glm::inverse(axes) * (ray.origin - Vec3(matrix[3]));
    // The plane is met behind the camera, where nothing can be pointed at.
    if (camera && solution.z < 0.0f) return {};
    return Vec2(solution);
}

bool RectTransform::ContainsScreenPoint(Vec2 screenPoint, const Camera* camera) const {
    const std::optional<Vec2> point = ScreenToLocalPoint(screenPoint, camera);
    return point && GetRect().Contains(*point);
}

Vec2 RectTransform::ScreenCenter() const {
    const Vec3 center = TransformPoint(Vec3(GetRect().Center(), 0.0f));
    const Ref<Canvas> canvas = GetComponentInParent<Canvas>();
    const Camera* const camera = canvas ? canvas->EventCamera() : nullptr;
    // Without a camera the world position is returned as it is, since the overlay's world units
    // are pixels.
    return Vec2(camera ? camera->WorldToScreenPoint(center) : center);
}

void RectTransform::DescribeFields(Fields& fields) {
    Transform::DescribeFields(fields);
    fields("anchorMin", anchorMin);
    fields("anchorMax", anchorMax);
    fields("pivot", pivot);
    fields("anchoredPosition", anchoredPosition);
    fields("sizeDelta", sizeDelta);
}

void RectTransform::OnLocalPositionSet() {
    // Skipped while `UpdatePosition` runs, because the anchored position is its source and must
    // not be written back with rounding errors.
    if (!isUpdatingPosition) anchoredPosition = Vec2(GetLocalPosition()) - AnchorPoint();
}

void RectTransform::OnParentChanged() {
    // Null under a plain Transform; anchors then have no effect and the anchor point is the
    // parent's origin.
    parentRect = dynamic_cast<RectTransform*>(GetParent());
    UpdateHierarchy();
}

Vec2 RectTransform::AnchorPoint() const {
    if (!parentRect) return {};
    // Measured from the parent's pivot: in a parent 200 wide with a pivot of 0.5, an anchor of 1
    // lies at 0.5 * 200 = 100, its right edge.
    return (anchorMin + (anchorMax - anchorMin) * pivot - parentRect->pivot) * ParentSize();
}

void RectTransform::UpdatePosition() {
    isUpdatingPosition = true;
    // Anchors work in the plane only, so z is carried over.
    SetLocalPosition(Vec3(AnchorPoint() + anchoredPosition, GetLocalPosition().z));
    isUpdatingPosition = false;
}

void RectTransform::UpdateHierarchy() {
    UpdatePosition();
    for (Transform* child : GetChildren()) {
        auto* const rect = dynamic_cast<RectTransform*>(child);
        // A child whose anchors coincide keeps its size, so it only moves and the update stops
        // there. A stretched one may change size, so its own children follow.
        if (rect) rect->anchorMin == rect->anchorMax ? rect->UpdatePosition() : rect->UpdateHierarchy();
    }
}

}  // namespace Brimo
