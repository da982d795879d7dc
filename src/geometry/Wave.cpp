/*
 * Computes the value and slope of a wave at t by first turning t into a phase between start and
 * finish. Eased waves, S-bends and planar arcs evaluate the part of the phase within one period;
 * the bends and arcs also add the distance covered by the whole periods before it. Circles pass a
 * total angle to Curve instead. GetValue and GetDerivative choose among the scalar waves by type,
 * while planar arcs are called directly.
 */
#include "geometry/Wave.h"

namespace Brimo::Wave {
namespace {

float Sin(float degrees) {
    return std::sin(degrees * Math::degToRad);
}
float Cos(float degrees) {
    return std::cos(degrees * Math::degToRad);
}

/// A phase, split into whole periods and the rest.
struct Phase {
    // Must stay declared before `within`, whose initializer reads it.
    float periods;
    float within;

    // Rounding down keeps `within` from 0 to 1 for negative phases too: 1.25 splits into 1 and
    // 0.25, and -0.25 into -1 and 0.75.
    Phase(float t, float start, float finish)
        : periods(std::floor(Math::Lerp(start, finish, t))), within(Math::Lerp(start, finish, t) - periods) {}
};

/// Where an eased period is on its curve: the quarters run it forwards and backwards in turn.
float CurveT(float t) {
    if (t <= 0.25f) return 4.0f * t;
    if (t <= 0.5f) return 1.0f - 4.0f * (t - 0.25f);
    if (t <= 0.75f) return 4.0f * (t - 0.5f);
    return 1.0f - 4.0f * (t - 0.75f);
}

float BendAngle(float t, float degrees) {
    // The second half jumps by 180 degrees and then runs back. The jump negates sine and cosine
    // just as BendRate changes sign, so the direction stays continuous. With 90 degrees, t = 0.25
    // gives 45 and t = 0.75 gives 225.
    return t <= 0.5f ? 2.0f * t * degrees : degrees + 180.0f - 2.0f * (t - 0.5f) * degrees;
}

float BendRate(float t, float degrees) {
    return (t <= 0.5f ? degrees : -degrees) * Math::degToRad;
}

float CircleDegrees(float start, float finish, float degrees) {
    // One period covers two arcs of `degrees` each, so phases 0 to 1.5 at 90 degrees give 270.
    return 2.0f * (finish - start) * degrees;
}

bool IsMirroredArc(float t, bool alternate) {
    return alternate && t > 0.5f;
}

float PlanarArcAngle(float t, float degrees, bool alternate) {
    // With 90 degrees the angle falls from 135 to 45 over the first half. An alternating second
    // half repeats that range; otherwise the angle falls on to -45.
    return 90.0f + degrees * 0.5f - 2.0f * (IsMirroredArc(t, alternate) ? t - 0.5f : t) * degrees;
}

}  // namespace

float GetValue(float t, WaveType waveType, float start, float finish, float degrees) {
    switch (waveType) {
        case WaveType::Zero: return 0.0f;
        case WaveType::Linear: return t;
        case WaveType::ArcCos:
            // A start such as 0.25 begins partway through a period, so the value at t = 0 is taken
            // off to let the wave begin at 0.
            return GetArcCosValue(t, start, finish, degrees) - GetArcCosValue(0.0f, start, finish, degrees);
        case WaveType::ArcSin:
            return GetArcSinValue(t, start, finish, degrees) - GetArcSinValue(0.0f, start, finish, degrees);
        case WaveType::CircleCos: return GetCircleCosValue(t, CircleDegrees(start, finish, degrees));
        case WaveType::CircleSin: return GetCircleSinValue(t, CircleDegrees(start, finish, degrees));
        default:
            return 0.5f * (GetValue01(GetPeriodT(t, start, finish), waveType) -
                           GetValue01(GetPeriodT(0.0f, start, finish), waveType));
    }
}

float GetDerivative(float t, WaveType waveType, float start, float finish, float degrees) {
    switch (waveType) {
        case WaveType::Zero: return 0.0f;
        case WaveType::Linear: return 1.0f;
        case WaveType::ArcCos: return GetArcCosDerivative(t, start, finish, degrees);
        case WaveType::ArcSin: return GetArcSinDerivative(t, start, finish, degrees);
        case WaveType::CircleCos: return GetCircleCosDerivative(t, CircleDegrees(start, finish, degrees));
        case WaveType::CircleSin: return GetCircleSinDerivative(t, CircleDegrees(start, finish, degrees));
        // The phase moves by finish - start per unit of t. The factor 2 is the slope 4 of CurveT
        // times the 0.5 in GetValue, since GetDerivative01 leaves both out.
        default: return (finish - start) * GetDerivative01(GetPeriodT(t, start, finish), waveType) * 2.0f;
    }
}

float GetPeriodT(float t, float start, float finish) {
    return Phase(t, start, finish).within;
}

CurveType GetCurve(WaveType waveType) {
    switch (waveType) {
        case WaveType::Sine: return CurveType::EaseInSine;
        case WaveType::Quad: return CurveType::EaseInQuad;
        case WaveType::Cubic: return CurveType::EaseInCubic;
        case WaveType::Quart: return CurveType::EaseInQuart;
        case WaveType::Quint: return CurveType::EaseInQuint;
        default: return CurveType::Null;
    }
}

float GetValue01(float t, WaveType waveType) {
    const float eased = Curve::GetValue(CurveT(t), GetCurve(waveType));
    // The middle quarters are reflected about 1, which makes the climb go on to 2. For Quad, t =
    // 0.125 gives 0.25 and t = 0.375 gives 2 - 0.25 = 1.75.
    return t > 0.25f && t <= 0.75f ? 2.0f - eased : eased;
}

float GetDerivative01(float t, WaveType waveType) {
    const float slope = Curve::GetDerivative(CurveT(t), GetCurve(waveType));
    // In the second quarter the curve runs backwards and is also reflected, so the two signs
    // cancel; only the second half of the period falls.
    return t <= 0.5f ? slope : -slope;
}

float GetCircleCosValue(float t, float degrees) {
    return 0.5f * Curve::GetValue(t, CurveType::Cosine, degrees);
}
float GetCircleSinValue(float t, float degrees) {
    return 0.5f * Curve::GetValue(t, CurveType::Sine, degrees);
}
float GetCircleCosDerivative(float t, float degrees) {
    return 0.5f * Curve::GetDerivative(t, CurveType::Cosine, degrees);
}
float GetCircleSinDerivative(float t, float degrees) {
    return 0.5f * Curve::GetDerivative(t, CurveType::Sine, degrees);
}

float GetArcCosValue(float t, float start, float finish, float degrees) {
    const Phase phase(t, start, finish);
    // Each whole period moves the wave on by its value at 1, so the bends continue from one
    // another. At 90 degrees that value is 2, and a phase of 1.25 gives 0.5 * (0.293 + 2), about
    // 1.146.
    return 0.5f * (GetArcCosValue01(phase.within, degrees) + phase.periods * GetArcCosValue01(1.0f, degrees));
}

float GetArcSinValue(float t, float start, float finish, float degrees) {
    const Phase phase(t, start, finish);
    return 0.5f * (GetArcSinValue01(phase.within, degrees) + phase.periods * GetArcSinValue01(1.0f, degrees));
}

float GetArcCosDerivative(float t, float start, float finish, float degrees) {
    return 0.5f * GetArcCosDerivative01(GetPeriodT(t, start, finish), degrees);
}

float GetArcSinDerivative(float t, float start, float finish, float degrees) {
    return 0.5f * GetArcSinDerivative01(GetPeriodT(t, start, finish), degrees);
}

float GetArcCosValue01(float t, float degrees) {
    const float value = 1.0f - Cos(BendAngle(t, degrees));
    // The constant closes the gap left by the 180 degree jump. At 60 degrees the first half ends
    // at 0.5, the second starts at 1.5, and the constant is -1.
    return t <= 0.5f ? value : value + (Cos(degrees + 180.0f) - Cos(degrees));
}

float GetArcSinValue01(float t, float degrees) {
    const float value = Sin(BendAngle(t, degrees));
    return t <= 0.5f ? value : value + (Sin(degrees) - Sin(degrees + 180.0f));
}

float GetArcCosDerivative01(float t, float degrees) {
    return BendRate(t, degrees) * Sin(BendAngle(t, degrees));
}
float GetArcSinDerivative01(float t, float degrees) {
    return BendRate(t, degrees) * Cos(BendAngle(t, degrees));
}

Vec2 GetArcValue(float t, float start, float finish, float degrees, bool alternate) {
    const Phase phase(t, start, finish);
    return GetArcValue01(phase.within, degrees, alternate) +
           phase.periods * GetArcValue01(1.0f, degrees, alternate);
}

Vec2 GetArcDerivative(float t, float start, float finish, float degrees, bool alternate) {
    const Vec2 direction = GetArcDerivative01(GetPeriodT(t, start, finish), degrees, alternate);
    // A phase that runs backwards reverses the travel, and so does a negative bend; both together
    // cancel out.
    return (start > finish) != (degrees < 0.0f) ? -direction : direction;
}

Vec2 GetArcValue01(float t, float degrees, bool alternate) {
    const float first = PlanarArcAngle(0.0f, degrees, alternate);
    const float angle = PlanarArcAngle(t, degrees, alternate);
    // Shifted so that the second arc starts where the first ends. At 180 degrees Cos(first) is -1,
    // the first arc ends at (2, 0), and here -1 + 3 gives the same x.
    if (IsMirroredArc(t, alternate)) return {Cos(angle) - 3.0f * Cos(first), Sin(first) - Sin(angle)};
    return {Cos(angle) - Cos(first), Sin(angle) - Sin(first)};
}

Vec2 GetArcDerivative01(float t, float degrees, bool alternate) {
    const float angle = PlanarArcAngle(t, degrees, alternate);
    // The unit tangent for a falling angle; the mirrored arc flips its y.
    return {Sin(angle), IsMirroredArc(t, alternate) ? Cos(angle) : -Cos(angle)};
}

}  // namespace Brimo::Wave
