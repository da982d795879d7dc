/*
 * Carries vectors, quaternions and rigid poses between the engine's types and Bullet's, and
 * composes poses that rotate first and then translate.
 */
#pragma once

#include <LinearMath/btTransform.h>

#include "engine/core/Math.h"

namespace Brimo {

// Bullet's formulas hold in either handedness, so the numbers pass unchanged.

inline btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}
inline Vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline btQuaternion ToBullet(Quat q) {
    return {q.x, q.y, q.z, q.w};
}
// `Quat` takes w first, while Bullet's constructor above takes it last.
inline Quat FromBullet(const btQuaternion& q) {
    return {q.w(), q.x(), q.y(), q.z()};
}

struct RigidPose {
    Vec3 position;
    Quat rotation;

    Vec3 ToWorld(Vec3 point) const { return position + rotation * point; }
    Vec3 ToLocal(Vec3 point) const { return Math::Inverse(rotation) * (point - position); }
    // Applies `inner` first: `(outer * inner).ToWorld(p)` is `outer.ToWorld(inner.ToWorld(p))`, up
    // to rounding.
    RigidPose operator*(const RigidPose& inner) const {
        return {ToWorld(inner.position), rotation * inner.rotation};
    }
    bool operator==(const RigidPose&) const = default;
};

inline btTransform ToBullet(const RigidPose& pose) {
    return btTransform(ToBullet(pose.rotation), ToBullet(pose.position));
}

}  // namespace Brimo
