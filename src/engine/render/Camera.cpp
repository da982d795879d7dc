/*
 * Converts points between world, viewport and screen, and keeps the enabled cameras in
 * `ActiveList`, where `Main` searches them. `HalfExtentAt` is the shared base: both viewport
 * conversions, `ViewBounds` and the orthographic projection scale by it, so the two kinds of
 * camera mostly take one path. Matrices are computed afresh on each call; only the frustum is
 * cached.
 */
#include "engine/render/Camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/platform/Screen.h"
#include "engine/render/ActiveList.h"
#include "engine/render/RenderSettings.h"

namespace Brimo {

namespace {
constexpr float leastExtent = 1e-6f;
}

Ref<Camera> Camera::Main() {
    for (Camera* camera : ActiveList<Camera>::All()) {
        if (camera->GetGameObject().tag == mainTag) return camera;
    }
    return {};
}

Vec2 Camera::PixelSize() const {
    return targetTexture ? targetTexture->Size() : Screen::Size();
}

Vec2 Camera::HalfExtentAt(float distance) const {
    const float half =
        orthographic ? orthographicSize : distance * std::tan(fieldOfView * 0.5f * Math::degToRad);
    // Keeps the divisor in `WorldToViewportPoint` off zero, as for a point level with a
    // perspective camera; a point well behind keeps its negative extent. At 60 degrees and
    // distance 10, half the height is 5.77.
    return Vec2(Aspect(), 1.0f) * (std::abs(half) < leastExtent ? leastExtent : half);
}

Bounds Camera::ViewBounds() const {
    // The haze is taken to end at least 0.01 beyond its start, even where the settings put its end
    // earlier.
    const float hazeEnd =
        RenderSettings::hazeStart + std::max(RenderSettings::hazeEnd - RenderSettings::hazeStart, 0.01f);
    const float far = usesAtmosphere ? std::min(hazeEnd, farClipPlane) : farClipPlane;
    const Mat4 toWorld = glm::inverse(WorldToView());
    Bounds box;
    for (const float depth : {nearClipPlane, far}) {
        const Vec2 half = HalfExtentAt(depth);
        for (const Vec2& side : {Vec2(-1.0f, -1.0f), Vec2(-1.0f, 1.0f), Vec2(1.0f, -1.0f), Vec2(1.0f, 1.0f)})
            box.Include(Math::MultiplyPoint(toWorld, Vec3(half * side, depth)));
    }
    return box;
}

Mat4 Camera::WorldToView() const {
    const Quat turn = Math::Inverse(GetTransform().GetRotation());
    // A point p must go to turn * (p - position). `TRS` turns first and moves after, so the offset
    // is the negated position, turned as well.
    return Math::TRS(turn * -GetTransform().GetPosition(), turn, Vec3(1.0f));
}

Mat4 Camera::Projection() const {
    const Vec2 half = HalfExtentAt(nearClipPlane);
    return orthographic
               ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClipPlane, farClipPlane)
               : glm::perspectiveLH_NO(fieldOfView * Math::degToRad, Aspect(), nearClipPlane, farClipPlane);
}

const Frustum& Camera::GetFrustum() const {
    // Holds each value that `Projection` reads; a new one must join it, or the cached frustum
    // would go stale. `Aspect` covers a resized screen, and the pose version a moved camera.
    const std::array<float, 6> lens{fieldOfView,  orthographicSize, nearClipPlane,
                                    farClipPlane, Aspect(),         orthographic ? 1.0f : 0.0f};
    if (lens != frustumLens || frustumPose != GetTransform().PoseVersion()) {
        frustum = Frustum(Projection() * WorldToView());
        frustumLens = lens;
        frustumPose = GetTransform().PoseVersion();
    }
    return frustum;
}

Vec3 Camera::WorldToViewportPoint(Vec3 point) const {
    const Vec3 seen = Math::MultiplyPoint(WorldToView(), point);
    // A point at the right edge has the ratio 1 and lands at 1 * 0.5 + 0.5 = 1; one on the axis
    // lands at 0.5.
    return {Vec2(seen) / HalfExtentAt(seen.z) * 0.5f + 0.5f, seen.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 point) const {
    const Vec3 seen((Vec2(point) * 2.0f - 1.0f) * HalfExtentAt(point.z), point.z);
    return GetTransform().GetPosition() + GetTransform().TransformDirection(seen);
}

Ray Camera::ScreenPointToRay(Vec2 point) const {
    const Vec3 origin = ScreenToWorldPoint({point, nearClipPlane});
    // Two depths under the same pixel give the direction, which also suits an orthographic camera,
    // whose rays are parallel.
    return {origin, Math::Normalized(ScreenToWorldPoint({point, nearClipPlane + 10.0f}) - origin)};
}

void Camera::DescribeFields(Fields& fields) {
    fields("clearFlags", clearFlags);
    fields("backgroundColor", backgroundColor);
    fields("cullingMask", cullingMask);
    fields("depth", depth);
    fields("fieldOfView", fieldOfView);
    fields("orthographic", orthographic);
    fields("orthographicSize", orthographicSize);
    fields("nearClipPlane", nearClipPlane);
    fields("farClipPlane", farClipPlane);
    fields("usesAtmosphere", usesAtmosphere);
    fields("targetTexture", targetTexture);
}

void Camera::OnEnable() {
    ActiveList<Camera>::Add(*this);
}

void Camera::OnDisable() {
    ActiveList<Camera>::Remove(*this);
}

}  // namespace Brimo
