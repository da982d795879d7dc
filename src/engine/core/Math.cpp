/*
 * Scalar, vector and quaternion helpers, with angles in degrees at the interface and radians only
 * inside. The integer conversions all end in `TruncateToInt`, the angle differences rest on
 * `Repeat`, and the rotation builders on `AngleAxis` and `FromToRotation`. Inputs without a
 * direction or length mostly get a fallback value instead of a division by zero.
 */
#include "engine/core/Math.h"

#include <limits>

namespace Brimo::Math {
namespace {

// Solves a critically damped spring exactly for the time step, so the motion hardly depends on the
// frame rate. `velocity` carries the state from one call to the next, and the caller must keep it.
template <class T>
T DampedStep(T current, T target, T& velocity, float smoothTime, float deltaTime) {
    const float omega = 2.0f / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-omega * deltaTime);
    const T offset = current - target;
    const T drift = (velocity + offset * omega) * deltaTime;
    velocity = (velocity - drift * omega) * decay;
    const T remaining = (offset + drift) * decay;
    // A negative dot product means that the step went past the target, so it stops there at rest.
    if (glm::dot(offset, remaining) >= 0.0f) return target + remaining;
    velocity = T(0.0f);
    return target;
}

Vec3 AnyPerpendicular(Vec3 unit) {
    // Crossing with an almost parallel axis would give nearly zero, so a steep vector uses another
    // one.
    return Normalized(Cross(unit, std::abs(unit.y) < 0.9f ? Dir::up : Dir::forward));
}

}  // namespace

float Round(float value) {
    return std::nearbyint(value);
}

int TruncateToInt(double value) {
    using Limits = std::numeric_limits<int>;
    // Casting NaN or a number outside the range of int is undefined, so both are dealt with first.
    // A double holds the limits of int exactly, which a float cannot.
    return std::isnan(value) ? 0 : static_cast<int>(Clamp<double>(value, Limits::min(), Limits::max()));
}

int RoundToInt(float value) {
    return TruncateToInt(Round(value));
}

int FloorToInt(float value) {
    return TruncateToInt(std::floor(value));
}

int CeilToInt(float value) {
    return TruncateToInt(std::ceil(value));
}

bool Approximately(float a, float b) {
    const float tolerance = 1e-6f * std::max(std::abs(a), std::abs(b));
    // The tiny floor lets two zeros pass the strict comparison.
    return std::abs(a - b) < std::max(tolerance, 8 * std::numeric_limits<float>::denorm_min());
}

float Repeat(float value, float length) {
    // Rounding down makes negatives wrap upwards: -30 with length 360 gives 330. The clamp catches
    // rounding errors, so the result can equal `length`.
    return length == 0.0f ? 0.0f : Clamp(value - std::floor(value / length) * length, 0.0f, length);
}

float PingPong(float value, float length) {
    // With length 3, a value of 4 repeats within 6 as 4 and comes back as 2.
    return length - std::abs(Repeat(value, length * 2.0f) - length);
}

float DeltaAngle(float from, float to) {
    // From 350 to 10 the difference of -340 wraps to 20; from 10 to 350 it wraps to 340 and
    // becomes -20.
    const float delta = Repeat(to - from, 360.0f);
    return delta > 180.0f ? delta - 360.0f : delta;
}

float LerpAngle(float from, float to, float t) {
    return from + DeltaAngle(from, to) * Clamp01(t);
}

float MoveTowards(float current, float target, float maxStep) {
    return std::abs(target - current) <= maxStep ? target : current + Sign(target - current) * maxStep;
}

float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    return LerpUnclamped(from, to, t * t * (3.0f - 2.0f * t));
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    return DampedStep(current, target, velocity, smoothTime, deltaTime);
}

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime) {
    return DampedStep(current, target, velocity, smoothTime, deltaTime);
}

float Angle(Vec3 from, Vec3 to) {
    if (SqrLength(from) * SqrLength(to) < 1e-30f) return 0.0f;
    // The lengths cancel out in the quotient, and unlike an arc cosine this stays precise near 0
    // and 180 degrees.
    return std::atan2(Length(Cross(from, to)), Dot(from, to)) * radToDeg;
}

float Angle(Vec2 from, Vec2 to) {
    return Angle(Vec3(from, 0.0f), Vec3(to, 0.0f));
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
    return Angle(from, to) * Sign(Dot(axis, Cross(from, to)));
}

Vec3 Project(Vec3 v, Vec3 onto) {
    const float sqrLength = SqrLength(onto);
    return sqrLength < 1e-30f ? Vec3(0.0f) : onto * (Dot(v, onto) / sqrLength);
}

Vec3 ProjectOnPlane(Vec3 v, Vec3 normal) {
    return v - Project(v, normal);
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep) {
    const float distance = Distance(current, target);
    return distance <= maxStep || distance == 0.0f ? target
                                                   : current + (target - current) * (maxStep / distance);
}

Vec3 Slerp(Vec3 from, Vec3 to, float t) {
    const Vec3 start = Normalized(from);
    if (start == Vec3(0.0f) || Normalized(to) == Vec3(0.0f)) return Lerp(from, to, t);
    // Direction and length are blended separately: halfway between lengths 1 and 3 the result has
    // length 2.
    return Slerp(Quat(), FromToRotation(from, to), t) * start * Lerp(Length(from), Length(to), t);
}

Quat Euler(Vec3 degrees) {
    // The rightmost factor acts first: roll about z, then pitch about x, then yaw about y.
    // `EulerAngles` relies on this order.
    return AngleAxis(degrees.y, Dir::up) * AngleAxis(degrees.x, Dir::right) *
           AngleAxis(degrees.z, Dir::forward);
}

Quat Euler(float x, float y, float z) {
    return Euler(Vec3(x, y, z));
}

Vec3 EulerAngles(Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(Normalized(rotation));
    // The third column is the turned forward axis. Its horizontal length is never negative, which
    // keeps pitch within 90 degrees of level before wrapping, so -90 is returned as 270.
    const float cosPitch = std::hypot(axes[2].x, axes[2].z);
    Vec3 angles(std::atan2(-axes[2].y, cosPitch), 0.0f, 0.0f);
    if (cosPitch > 1e-4f) {
        angles.y = std::atan2(axes[2].x, axes[2].z);
        angles.z = std::atan2(axes[0].y, axes[1].y);
    } else {
        // Looking straight up or down, yaw and roll are the same turn.
        angles.y = std::atan2(-axes[0].z, axes[0].x);
    }
    // Rounding noise just below zero must not read as a full turn.
    const auto wrap = [](float degrees) {
        return degrees < -1e-3f ? degrees + 360.0f : std::max(degrees, 0.0f);
    };
    angles *= radToDeg;
    return {wrap(angles.x), wrap(angles.y), wrap(angles.z)};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    const Vec3 unit = Normalized(axis);
    return unit == Vec3(0.0f) ? Quat() : glm::angleAxis(degrees * degToRad, unit);
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    from = Normalized(from);
    to = Normalized(to);
    const float cosine = Dot(from, to);
    // For opposite vectors the sum below would vanish, and any perpendicular axis serves for the
    // half turn.
    if (cosine < -0.999999f) return AngleAxis(180.0f, AnyPerpendicular(from));
    // Normalizing (1 + cosine, cross product) halves the angle without trigonometry: for 90
    // degrees both parts have length 1 and become 0.707.
    return Normalized(Quat(1.0f + cosine, Cross(from, to)));
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    forward = Normalized(forward);
    const Vec3 right = Normalized(Cross(Normalized(up), forward));
    // When `forward` runs along `up` there is no sideways direction, so `up` is ignored.
    if (right == Vec3(0.0f)) return FromToRotation(Dir::forward, forward);
    return Normalized(glm::quat_cast(glm::mat3(right, Cross(forward, right), forward)));
}

Quat Normalized(Quat rotation) {
    const float length = glm::length(rotation);
    return length > 1e-10f ? rotation / length : Quat();
}

Quat Lerp(Quat from, Quat to, float t) {
    t = Clamp01(t);
    // A quaternion and its negative are the same rotation; the sign picks the nearer one.
    return Normalized(from * (1.0f - t) + to * (t * Sign(glm::dot(from, to))));
}

Quat Slerp(Quat from, Quat to, float t) {
    return Normalized(glm::slerp(from, to, Clamp01(t)));
}

float Angle(Quat a, Quat b) {
    const Quat turn = Inverse(a) * b;
    return 2.0f * std::atan2(Length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)) * radToDeg;
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = Angle(from, to);
    // With 30 of 90 degrees allowed, this goes a third of the way. `Slerp` clamps, so a negative
    // limit does not turn away from `to`.
    return angle <= maxDegrees || angle == 0.0f ? to : Slerp(from, to, maxDegrees / angle);
}

Mat4 TRS(Vec3 translation, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // Scaling the columns applies scale before rotation, and translation comes last.
    return {Vec4(axes[0] * scale.x, 0.0f), Vec4(axes[1] * scale.y, 0.0f), Vec4(axes[2] * scale.z, 0.0f),
            Vec4(translation, 1.0f)};
}

}  // namespace Brimo::Math
