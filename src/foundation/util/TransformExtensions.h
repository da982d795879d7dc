/*
 * Adds small edits to a transform: a reset, point conversions built from position and direction,
 * and setters for one axis. Each setter reads the whole vector, replaces one axis through WithAxis
 * and writes the whole vector back, so the other two axes keep the values just read.
 */
#pragma once

#include "engine/scene/GameObject.h"

namespace Brimo {
namespace TransformExtensions {

/// Back to the parent's origin, unrotated and unscaled.
inline void Reset_(Transform& transform) {
    transform.SetLocalPosition({});
    transform.SetLocalRotation({});
    transform.SetLocalScale(Vec3(1.0f));
}

// Turns the local point first and then shifts it by the world position. With an unrotated,
// unscaled transform at (10, 0, 0), the point (1, 0, 0) gives (11, 0, 0).
inline Vec3 TransformPointUnscaled_(const Transform& transform, Vec3 position) {
    return transform.GetPosition() + transform.TransformDirection(position);
}
// Undoes the steps above in reverse order: the position comes off before the rotation, so (11, 0,
// 0) returns to (1, 0, 0).
inline Vec3 InverseTransformPointUnscaled_(const Transform& transform, Vec3 position) {
    return transform.InverseTransformDirection(position - transform.GetPosition());
}

// Works on its own copy of the vector. `axis` is 0, 1 or 2 for x, y and z.
inline Vec3 WithAxis(Vec3 vector, int axis, float value) {
    vector[axis] = value;
    return vector;
}

// clang-format off
inline void SetPositionX_(Transform& t, float x) { t.SetPosition(WithAxis(t.GetPosition(), 0, x)); }
inline void SetPositionY_(Transform& t, float y) { t.SetPosition(WithAxis(t.GetPosition(), 1, y)); }
inline void SetPositionZ_(Transform& t, float z) { t.SetPosition(WithAxis(t.GetPosition(), 2, z)); }
inline void SetLocalPositionX_(Transform& t, float x) { t.SetLocalPosition(WithAxis(t.GetLocalPosition(), 0, x)); }
inline void SetLocalPositionY_(Transform& t, float y) { t.SetLocalPosition(WithAxis(t.GetLocalPosition(), 1, y)); }
inline void SetLocalPositionZ_(Transform& t, float z) { t.SetLocalPosition(WithAxis(t.GetLocalPosition(), 2, z)); }
// The two other angles are whatever the transform reports at this moment, so setting x, y and z in
// three calls reads and writes the rotation three times.
inline void SetEulerAnglesX_(Transform& t, float x) { t.SetEulerAngles(WithAxis(t.GetEulerAngles(), 0, x)); }
inline void SetEulerAnglesY_(Transform& t, float y) { t.SetEulerAngles(WithAxis(t.GetEulerAngles(), 1, y)); }
inline void SetEulerAnglesZ_(Transform& t, float z) { t.SetEulerAngles(WithAxis(t.GetEulerAngles(), 2, z)); }
inline void SetLocalEulerAnglesX_(Transform& t, float x) { t.SetLocalEulerAngles(WithAxis(t.GetLocalEulerAngles(), 0, x)); }
inline void SetLocalEulerAnglesY_(Transform& t, float y) { t.SetLocalEulerAngles(WithAxis(t.GetLocalEulerAngles(), 1, y)); }
inline void SetLocalEulerAnglesZ_(Transform& t, float z) { t.SetLocalEulerAngles(WithAxis(t.GetLocalEulerAngles(), 2, z)); }
inline void SetLocalScaleX_(Transform& t, float x) { t.SetLocalScale(WithAxis(t.GetLocalScale(), 0, x)); }
inline void SetLocalScaleY_(Transform& t, float y) { t.SetLocalScale(WithAxis(t.GetLocalScale(), 1, y)); }
inline void SetLocalScaleZ_(Transform& t, float z) { t.SetLocalScale(WithAxis(t.GetLocalScale(), 2, z)); }
// clang-format on

}  // namespace TransformExtensions

using namespace TransformExtensions;

}  // namespace Brimo
