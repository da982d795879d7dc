/*
 * Stateless ray geometry: a point against a line, a ray against a sphere, and a camera's sight
 * line against a plane.
 */
#include "foundation/util/GeometryUtils.h"

#include "engine/render/Camera.h"

namespace Brimo::GeometryUtils {

float GetDistanceToRay(Vec3 X0, const Ray& ray) {
    // The cross product with a unit vector is as long as the perpendicular offset.
    return Math::Length(Math::Cross(X0 - ray.origin, Math::Normalized(ray.direction)));
}

bool IntersectRaySphere(const Ray& ray, Vec3 sphereOrigin, float sphereRadius, float& t, Vec3& q) {
    const Vec3 offset = ray.origin - sphereOrigin;
    // The quadratic leaves out the direction's squared length, so `ray.direction` must have length
    // 1.
    const float along = Math::Dot(offset, ray.direction);
    const float outside = Math::SqrLength(offset) - sphereRadius * sphereRadius;
    const float discriminant = along * along - outside;
    if ((outside > 0.0f && along > 0.0f) || discriminant < 0.0f) return false;
    // From inside the sphere the nearer root is negative, and the clamp moves the hit to the
    // origin.
    t = std::max(-along - std::sqrt(discriminant), 0.0f);
    q = ray.At(t);
    return true;
}

Vec3 WorldPositionForRectTransform(const Transform& rt, const Camera& cam, float distanceFromCamera) {
    const Vec3 eye = cam.GetTransform().GetPosition();
    const Vec3 normal = cam.GetTransform().Forward();
    const Ray sight{eye, Math::Normalized(rt.GetPosition() - eye)};
    const float approach = Math::Dot(sight.direction, normal);
    // A sight line almost parallel to the plane has no usable crossing, so the camera's position
    // is returned.
    if (std::abs(approach) < 1e-6f) return eye;
    return sight.At((distanceFromCamera - Math::Dot(eye, normal)) / approach);
}

}  // namespace Brimo::GeometryUtils
