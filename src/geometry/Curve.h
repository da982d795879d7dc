#pragma once

#include <span>
#include <string_view>

namespace Brimo {

enum class CurveType {
    Null = -1,
    Zero,
    Linear,
    Cosine,
    Sine,
    EaseInSine,
    EaseOutSine,
    EaseInOutSine,
    EaseInQuad,
    EaseOutQuad,
    EaseInOutQuad,
    EaseInCubic,
    EaseOutCubic,
    EaseInOutCubic,
    EaseInQuart,
    EaseOutQuart,
    EaseInOutQuart,
    EaseInQuint,
    EaseOutQuint,
    EaseInOutQuint
};

/// Easing functions with their slopes. Outside 0..1 they extrapolate.
namespace Curve {

/// Only Cosine and Sine read `parameter`: the degrees that they reach at t = 1.
float GetValue(float t, CurveType curveType, float parameter = 0.0f);
float GetDerivative(float t, CurveType curveType, float parameter = 0.0f);

/// Empty for Null.
std::string_view GetDisplayName(CurveType curveType);
/// Null for an unknown name.
CurveType GetCurveType(std::string_view displayName);

// Lists for selectors, with blank entries as separators. What is not in a list gives Null or -1.
std::span<const std::string_view> GetAllCurvesDisplayNames();
CurveType GetTypeForAllCurvesIndex(int index);
int GetAllCurvesIndexOf(CurveType curveType);
/// Only the curves that run from 0 to 1.
std::span<const std::string_view> GetLinearCurvesDisplayNames();
CurveType GetTypeForLinearCurvesIndex(int index);
int GetLinearCurvesIndexOf(CurveType curveType);

}  // namespace Curve
}  // namespace Brimo
