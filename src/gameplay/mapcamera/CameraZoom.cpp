/*
 * Turns touches into camera movement over a flat picture. The touch handlers only record the
 * fingers in `current`; once a frame `OnUpdate` compares that with `previous`, pans by the change
 * in midpoint, zooms by the change in spread and then makes the two equal. A new grip must
 * therefore begin with `previous` matching `current`, or the camera jumps. `OnWake` has to measure
 * the limit rectangles before `SetLimits` can choose among them.
 */
#include "gameplay/mapcamera/CameraZoom.h"

#include "foundation/util/TransformExtensions.h"

namespace Brimo {
namespace {

constexpr Vec3 firstPosition{-64.0f, 12.0f, 80.0f};
// Spreading the fingers by 100 pixels adds 0.2 to the zoom, which is 28 units of z over the
// default range of -40 to 100.
constexpr float zoomPerPixel = 0.002f;

Rect WorldRectOf(const RectTransform& rectangle) {
    const std::array<Vec3, 4> corners = rectangle.GetWorldCorners();
    const Vec3 size = corners[2] - corners[0];
    return {corners[0].x, corners[0].y, size.x, size.y};
}

}  // namespace

void CameraZoom::DescribeFields(Fields& fields) {
    fields("theCamera", theCamera);
    fields("translationReferenceTarget", translationReferenceTarget);
    fields("maxTranslationLimitReferenceTarget", maxTranslationLimitReferenceTarget);
    fields("translationLimitReferenceTargets", translationLimitReferenceTargets);
    fields("zDistanceLimits", zDistanceLimits);
    fields("minCameraZPos", minCameraZPos);
    fields("maxCameraZPos", maxCameraZPos);
}

void CameraZoom::OnWake() {
    theCamera->GetTransform().SetPosition(firstPosition);
    projectionPlane = {translationReferenceTarget->GetPosition(), -theCamera->GetTransform().Forward()};
    currentTranslationLimits = WorldRectOf(*maxTranslationLimitReferenceTarget);
    for (const Ref<RectTransform>& rectangle : translationLimitReferenceTargets) {
        translationLimits.push_back(WorldRectOf(*rectangle));
        Scene::Destroy(rectangle->GetGameObject());
    }
}

void CameraZoom::SetLimits(int index) {
    currentTranslationLimits = translationLimits.at(index);
    minCameraZPos = zDistanceLimits.at(index);
}

void CameraZoom::SetToPositionWithUnitZoom(Vec2 position, float zoom) {
    // Zoom goes first, because `PanTo` works out from the camera's z how much it sees, and so how
    // near the edge it may go.
    SetZoom(zoom);
    PanTo(position);
}

void CameraZoom::SetToPositionAndZDistance(Vec2 position, float zDistance) {
    // With the default range a z of 30 becomes zoom 0.5, which `SetZoom` turns back into 30.
    SetToPositionWithUnitZoom(position, Math::InverseLerp(minCameraZPos, maxCameraZPos, zDistance));
}

void CameraZoom::SetZoom(float zoom) {
    unitZoom = Math::Clamp01(zoom);
    SetPositionZ_(theCamera->GetTransform(), Math::Lerp(minCameraZPos, maxCameraZPos, unitZoom));
}

void CameraZoom::PanTo(Vec2 position) {
    const float z = theCamera->GetTransform().GetPosition().z;
    const Vec2 halfView =
        HalfViewAt(*theCamera, std::abs(maxTranslationLimitReferenceTarget->GetPosition().z - z));
    theCamera->GetTransform().SetPosition(
        Vec3(KeepViewInside(position, halfView, currentTranslationLimits), z));
}

void CameraZoom::OnUpdate() {
    if (isGripping) {
        // The camera moves against the pull, so the picture follows the fingers: if the point
        // under them goes from x 10 to 13, a camera at x 50 goes to 47.
        const Vec3 pulled = projectionPlane.ProjectScreenPoint(*theCamera, current.midPoint) -
                            projectionPlane.ProjectScreenPoint(*theCamera, previous.midPoint);
        PanTo(Vec2(theCamera->GetTransform().GetPosition() - pulled));
        SetZoom(unitZoom + (current.spread - previous.spread) * zoomPerPixel);
    }
    previous = current;
}

void CameraZoom::OnTouchBegin(const TouchInfo& touch) {
    OnTouchDrag(touch);
    // Keeps the first frame from panning by the way between the last grip and this one.
    if (!doubleTouchInProgress) previous.midPoint = touch.position;
}

void CameraZoom::OnTouchDrag(const TouchInfo& touch) {
    if (doubleTouchInProgress) return;
    current.midPoint = touch.position;
    isGripping = true;
}

void CameraZoom::OnTouchEnd(const TouchInfo&) {
    // One finger's end leaves a grip of two fingers in force.
    isGripping &= doubleTouchInProgress;
}

void CameraZoom::OnDoubleTouchBegin(const TouchInfo& touch0, const TouchInfo& touch1) {
    OnDoubleTouchDrag(touch0, touch1);
    previous = current;
}

void CameraZoom::OnDoubleTouchDrag(const TouchInfo& touch0, const TouchInfo& touch1) {
    current = {Midpoint(touch0, touch1), Math::Distance(touch0.position, touch1.position)};
    isGripping = doubleTouchInProgress = true;
}

void CameraZoom::OnDoubleTouchEnd(const std::optional<TouchInfo>& remainingTouch) {
    isGripping = doubleTouchInProgress = false;
    // The finger that stays may drag on, so both grips move from the old midpoint to that finger;
    // otherwise the picture would leap by the distance between them.
    if (remainingTouch) current.midPoint = previous.midPoint = remainingTouch->position;
}

}  // namespace Brimo
