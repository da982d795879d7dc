#pragma once

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Brimo {

// Left-handed: x right, y up, z forward. Vectors start as zero, rotations and matrices as identity.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;  ///< Its constructor takes w first.
using Mat4 = glm::mat4;

/// The unit vectors of the six directions.
namespace Dir {
inline constexpr Vec3 right{1, 0, 0};
inline constexpr Vec3 left{-1, 0, 0};
inline constexpr Vec3 up{0, 1, 0};
inline constexpr Vec3 down{0, -1, 0};
inline constexpr Vec3 forward{0, 0, 1};
inline constexpr Vec3 back{0, 0, -1};
}  // namespace Dir

/// Arithmetic in the game's conventions: angles in degrees, clamping interpolation, never a NaN.
namespace Math {

inline constexpr float pi = 3.14159265358979f;
inline constexpr float degToRad = pi / 180.0f;
inline constexpr float radToDeg = 180.0f / pi;

/// Unlike std::clamp, this is defined when `low` exceeds `high`.
template <class T>
constexpr T Clamp(T value, T low, T high) {
    return value < low ? low : (value > high ? high : value);
}
/// NaN gives 0.
constexpr float Clamp01(float value) {
    return value > 0.0f ? (value < 1.0f ? value : 1.0f) : 0.0f;
}
/// Zero counts as positive.
constexpr float Sign(float value) {
    return value >= 0.0f ? 1.0f : -1.0f;
}

template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}
/// Where `value` lies between the two ends, 0..1; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0.0f : Clamp01((value - from) / (to - from));
}

/// Halves round to even.
float Round(float value);
/// The conversions to int saturate, and NaN gives 0.
int TruncateToInt(double value);
int RoundToInt(float value);
int FloorToInt(float value);
int CeilToInt(float value);

/// Equal to within a millionth of the larger value.
bool Approximately(float a, float b);
/// Wraps into 0..length.
float Repeat(float value, float length);
/// Runs from 0 to `length` and back as `value` grows.
float PingPong(float value, float length);
/// The shortest turn between two angles, -180..180.
float DeltaAngle(float from, float to);
float LerpAngle(float from, float to, float t);
float MoveTowards(float current, float target, float maxStep);
float SmoothStep(float from, float to, float t);
/// Follows `target` like a critically damped spring, arriving in about `smoothTime` seconds.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime);

template <glm::length_t N>
float Dot(const glm::vec<N, float>& a, const glm::vec<N, float>& b) {
    return glm::dot(a, b);
}
template <glm::length_t N>
float SqrLength(const glm::vec<N, float>& v) {
    return glm::dot(v, v);
}
template <glm::length_t N>
float Length(const glm::vec<N, float>& v) {
    return glm::length(v);
}
template <glm::length_t N>
float Distance(const glm::vec<N, float>& a, const glm::vec<N, float>& b) {
    return glm::length(a - b);
}
/// Zero for a vector too short to have a direction.
template <glm::length_t N>
glm::vec<N, float> Normalized(const glm::vec<N, float>& v) {
    const float length = glm::length(v);
    return length > 1e-5f ? v / length : glm::vec<N, float>(0.0f);
}
template <glm::length_t N>
glm::vec<N, float> ClampLength(const glm::vec<N, float>& v, float maxLength) {
    return SqrLength(v) > maxLength * maxLength ? Normalized(v) * maxLength : v;
}
/// Less than 0.00001 apart: the game's equality of vectors.
template <glm::length_t N>
bool Approximately(const glm::vec<N, float>& a, const glm::vec<N, float>& b) {
    return SqrLength(a - b) < 1e-10f;
}
template <glm::length_t N>
bool IsFinite(const glm::vec<N, float>& v) {
    return !glm::any(glm::isnan(v)) && !glm::any(glm::isinf(v));
}
inline Vec3 Cross(Vec3 a, Vec3 b) {
    return glm::cross(a, b);
}
/// 0..180; 0 when either vector is zero.
float Angle(Vec3 from, Vec3 to);
float Angle(Vec2 from, Vec2 to);
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);
Vec3 Project(Vec3 v, Vec3 onto);
Vec3 ProjectOnPlane(Vec3 v, Vec3 normal);
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep);
/// Interpolates direction and length separately.
Vec3 Slerp(Vec3 from, Vec3 to, float t);

/// Turns about z, then x, then y.
Quat Euler(Vec3 degrees);
Quat Euler(float x, float y, float z);
/// The inverse of Euler, each angle in 0..360.
Vec3 EulerAngles(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// The shortest rotation that turns one direction onto another.
Quat FromToRotation(Vec3 from, Vec3 to);
/// Turns +z onto `forward`; by the shortest way when `up` is parallel to it.
Quat LookRotation(Vec3 forward, Vec3 up = Dir::up);
inline Quat Inverse(Quat rotation) {
    return glm::conjugate(rotation);
}
/// Identity for a zero quaternion.
Quat Normalized(Quat rotation);
/// Normalised linear blend, the short way round.
Quat Lerp(Quat from, Quat to, float t);
Quat Slerp(Quat from, Quat to, float t);
float Angle(Quat a, Quat b);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);

/// Scales, then rotates, then translates.
Mat4 TRS(Vec3 translation, Quat rotation, Vec3 scale);
inline Vec3 MultiplyPoint(const Mat4& matrix, Vec3 point) {
    return Vec3(matrix * Vec4(point, 1.0f));
}
inline Vec3 MultiplyVector(const Mat4& matrix, Vec3 vector) {
    return Vec3(matrix * Vec4(vector, 0.0f));
}

}  // namespace Math
}  // namespace Brimo
