#pragma once

#include "engine/render/Camera.h"

namespace Brimo {

/// The plane of a flat map, on which a camera finds what lies under a finger.
struct ProjectionPlane {
    Vec3 point;
    Vec3 normal = Dir::back;

    /// Through an object, and facing whoever looks along its forward axis.
    static ProjectionPlane Of(const Transform& object) { return {object.GetPosition(), -object.Forward()}; }

    /// The start of the camera's ray if that misses the plane.
    Vec3 ProjectScreenPoint(const Camera& camera, Vec2 screenPoint) const {
        const Ray ray = camera.ScreenPointToRay(screenPoint);
        const float approach = Math::Dot(ray.direction, normal);
        return approach == 0.0f ? ray.origin
                                : ray.At(std::max(Math::Dot(point - ray.origin, normal) / approach, 0.0f));
    }
};

/// Half the width and half the height that a perspective camera sees at a distance.
inline Vec2 HalfViewAt(const Camera& camera, float distance) {
    return Vec2(camera.Aspect(), 1.0f) * (std::tan(camera.fieldOfView * 0.5f * Math::degToRad) * distance);
}

/// Moves the centre of a view as little as keeps the view inside `limits`.
inline Vec2 KeepViewInside(Vec2 center, Vec2 halfView, const Rect& limits) {
    const Vec2 low = limits.Min() + halfView;
    const Vec2 high = limits.Max() - halfView;
    return {Math::Clamp(center.x, low.x, high.x), Math::Clamp(center.y, low.y, high.y)};
}

}  // namespace Brimo
