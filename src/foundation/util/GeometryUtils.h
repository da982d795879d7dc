#pragma once

#include "engine/core/Shapes.h"

namespace Brimo {

class Camera;
class Transform;

namespace GeometryUtils {

/// The distance to the whole line that the ray lies on.
float GetDistanceToRay(Vec3 X0, const Ray& ray);
/// On a hit `q` is the point, at `t` along the ray; from inside the sphere, the ray's origin.
bool IntersectRaySphere(const Ray& ray, Vec3 sphereOrigin, float sphereRadius, float& t, Vec3& q);
/// Where the camera's line of sight to `rt` meets the plane that faces the camera, `distanceFromCamera` from
/// the world's origin.
Vec3 WorldPositionForRectTransform(const Transform& rt, const Camera& cam, float distanceFromCamera);

}  // namespace GeometryUtils
}  // namespace Brimo
