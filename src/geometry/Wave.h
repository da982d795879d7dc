#pragma once

#include "engine/core/Math.h"
#include "geometry/Curve.h"

namespace Brimo {

enum class WaveType {
    Null = -1,
    Zero,
    Linear,
    Sine,
    Quad,
    Cubic,
    Quart,
    Quint,
    ArcCos,
    ArcSin,
    CircleCos,
    CircleSin
};

/// The functions that give a backbone its coordinates. Every wave is 0 at t = 0; `start` and `finish` are
/// its phases at t = 0 and t = 1, counted in periods.
namespace Wave {

float GetValue(float t, WaveType waveType, float start, float finish, float degrees);
float GetDerivative(float t, WaveType waveType, float start, float finish, float degrees);

// Eased waves: one period climbs from 0 to 2 and back, in four quarters of the wave's curve.
float GetPeriodT(float t, float start, float finish);
CurveType GetCurve(WaveType waveType);
float GetValue01(float t, WaveType waveType);
float GetDerivative01(float t, WaveType waveType);

// The two coordinates of a circle of diameter 1.
float GetCircleCosValue(float t, float degrees);
float GetCircleSinValue(float t, float degrees);
float GetCircleCosDerivative(float t, float degrees);
float GetCircleSinDerivative(float t, float degrees);

// The two coordinates of an S-bend, which turns through `degrees` and back in one period. The derivatives
// give its direction only: they are not to scale with those of other waves.
float GetArcCosValue(float t, float start, float finish, float degrees);
float GetArcSinValue(float t, float start, float finish, float degrees);
float GetArcCosDerivative(float t, float start, float finish, float degrees);
float GetArcSinDerivative(float t, float start, float finish, float degrees);
float GetArcCosValue01(float t, float degrees);
float GetArcSinValue01(float t, float degrees);
float GetArcCosDerivative01(float t, float degrees);
float GetArcSinDerivative01(float t, float degrees);

// A planar path of two arcs a period; with `alternate` the second mirrors the first.
Vec2 GetArcValue(float t, float start, float finish, float degrees, bool alternate);
Vec2 GetArcDerivative(float t, float start, float finish, float degrees, bool alternate);
Vec2 GetArcValue01(float t, float degrees, bool alternate);
Vec2 GetArcDerivative01(float t, float degrees, bool alternate);

}  // namespace Wave
}  // namespace Brimo
