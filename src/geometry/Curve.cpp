/*
 * Computes easing curves with their slopes, and translates between curve types, display names and
 * positions in selector lists. Eases from Quad to Quint are worked out from their place in the
 * enumeration, the others in a switch. Display names are the link between the tables: a list
 * position becomes a name and then a type, and the way back runs through the name too. The
 * enumeration, `displayNames` and `PowerEase` therefore depend on one another's order.
 */
#include "geometry/Curve.h"

#include <array>
#include <optional>

#include "engine/core/Math.h"

namespace Brimo::Curve {
namespace {

using Names = std::span<const std::string_view>;

// Indexed by the value of `CurveType`, so both must keep the same order. The ordered list must
// spell the names identically, or a lookup gives Null or -1.
constexpr std::string_view displayNames[] = {
    "Zero",           "Linear",        "Cos",           "Sin",
    "In - Sine",      "Out - Sine",    "In Out - Sine", "In - Quad",
    "Out - Quad",     "In Out - Quad", "In - Cubic",    "Out - Cubic",
    "In Out - Cubic", "In - Quart",    "Out - Quart",   "In Out - Quart",
    "In - Quint",     "Out - Quint",   "In Out - Quint"};

// The separators differ in their number of spaces, so no two entries are equal. None of them is a
// display name, so picking one gives Null.
constexpr std::string_view allNamesOrdered[] = {"Zero",
                                                "Linear",
                                                "Cos",
                                                "Sin",
                                                " ",
                                                "In - Sine",
                                                "In - Quad",
                                                "In - Cubic",
                                                "In - Quart",
                                                "In - Quint",
                                                "  ",
                                                "In Out - Sine",
                                                "In Out - Quad",
                                                "In Out - Cubic",
                                                "In Out - Quart",
                                                "In Out - Quint",
                                                "   ",
                                                "Out - Sine",
                                                "Out - Quad",
                                                "Out - Cubic",
                                                "Out - Quart",
                                                "Out - Quint"};

constexpr auto linearNamesOrdered = [] {
    // The size must agree with the filter below: 22 entries less the three removed leave 19,
    // separators included.
    std::array<std::string_view, std::size(allNamesOrdered) - 3> names;
    std::ranges::copy_if(allNamesOrdered, names.begin(), [](std::string_view name) {
        return name != "Zero" && name != "Cos" && name != "Sin";
    });
    return names;
}();

constexpr float halfPi = Math::pi * 0.5f;

int IndexOf(Names names, std::string_view name) {
    const auto found = std::ranges::find(names, name);
    // The -1 for a missing name equals `CurveType::Null`, so `GetCurveType` can cast it without a
    // check.
    return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

std::string_view NameAt(Names names, int index) {
    // An index out of range gives an empty name, which is in no table, so the lookup that follows
    // ends in Null or -1.
    return index >= 0 && index < std::ssize(names) ? names[index] : std::string_view();
}

// Multiplies step by step, so a negative base works, as it occurs for t outside 0..1. An exponent
// of 0 gives 1.
float Power(float base, int exponent) {
    float result = 1.0f;
    for (int i = 0; i < exponent; ++i) result *= base;
    return result;
}

/// The eases from Quad to Quint, which the enumeration lists in threes.
struct PowerEase {
    enum class Form { In, Out, InOut };
    int exponent;
    Form form;

    static std::optional<PowerEase> Of(CurveType type) {
        if (type < CurveType::EaseInQuad || type > CurveType::EaseInOutQuint) return std::nullopt;
        const int index = static_cast<int>(type) - static_cast<int>(CurveType::EaseInQuad);
        // EaseOutQuart lies 7 past EaseInQuad: 2 + 7 / 3 = 4 is the exponent and 7 % 3 = 1 is
        // `Out`. `Form` must list its values in the enumeration's order.
        return PowerEase{2 + index / 3, static_cast<Form>(index % 3)};
    }

    bool EasesInAt(float t) const { return form == Form::In || (form == Form::InOut && t < 0.5f); }
    // Scales the two halves of an InOut ease so that they meet at 0.5: for Quad the gain is 2, and
    // at t = 0.5 both 2 * 0.25 and 1 - 2 * 0.25 give 0.5.
    float Gain() const { return form == Form::InOut ? Power(2.0f, exponent - 1) : 1.0f; }

    float Value(float t) const {
        // In Out Cubic at t = 0.75 takes the second branch: 1 - 4 * 0.25³ = 0.9375.
        return EasesInAt(t) ? Gain() * Power(t, exponent) : 1.0f - Gain() * Power(1.0f - t, exponent);
    }
    float Slope(float t) const {
        // The derivative of both branches of `Value`: in the second, the minus of 1 - ... and that
        // of 1 - t cancel out, so the slope is not negated.
        return Gain() * static_cast<float>(exponent) * Power(EasesInAt(t) ? t : 1.0f - t, exponent - 1);
    }
};

}  // namespace

float GetValue(float t, CurveType curveType, float parameter) {
    if (const auto ease = PowerEase::Of(curveType)) return ease->Value(t);
    const float angle = t * parameter * Math::degToRad;
    switch (curveType) {
        case CurveType::Linear: return t;
        // The sign makes a negative angle mirror the curve: at t = 1, 90 gives 1 and -90 gives -1.
        // For the sine below, both give 1. With the default of 0, both curves stay at 0.
        case CurveType::Cosine: return (1.0f - std::cos(angle)) * Math::Sign(parameter);
        case CurveType::Sine: return std::sin(angle) * Math::Sign(parameter);
        // The rising quarter before the sine's zero, lifted by 1: t = 0 gives -1 + 1 = 0 and t = 1
        // gives 1.
        case CurveType::EaseInSine: return std::sin((t - 1.0f) * halfPi) + 1.0f;
        case CurveType::EaseOutSine: return std::sin(t * halfPi);
        case CurveType::EaseInOutSine: return 0.5f * std::sin((t - 0.5f) * Math::pi) + 0.5f;
        default: return 0.0f;
    }
}

float GetDerivative(float t, CurveType curveType, float parameter) {
    if (const auto ease = PowerEase::Of(curveType)) return ease->Slope(t);
    const float angle = t * parameter * Math::degToRad;
    // The absolute value joins the inner derivative, `parameter`, with the sign factor that
    // `GetValue` applies.
    const float rate = std::abs(parameter) * Math::degToRad;
    switch (curveType) {
        case CurveType::Linear: return 1.0f;
        case CurveType::Cosine: return rate * std::sin(angle);
        case CurveType::Sine: return rate * std::cos(angle);
        case CurveType::EaseInSine: return std::cos((t - 1.0f) * halfPi) * halfPi;
        case CurveType::EaseOutSine: return std::cos(t * halfPi) * halfPi;
        case CurveType::EaseInOutSine: return halfPi * std::cos((t - 0.5f) * Math::pi);
        default: return 0.0f;
    }
}

std::string_view GetDisplayName(CurveType curveType) {
    return NameAt(displayNames, static_cast<int>(curveType));
}

CurveType GetCurveType(std::string_view displayName) {
    return static_cast<CurveType>(IndexOf(displayNames, displayName));
}

Names GetAllCurvesDisplayNames() {
    return allNamesOrdered;
}
CurveType GetTypeForAllCurvesIndex(int index) {
    return GetCurveType(NameAt(allNamesOrdered, index));
}
int GetAllCurvesIndexOf(CurveType curveType) {
    // Positions differ from enumeration values: EaseInQuad has value 7 but stands at 6 in this
    // list.
    return IndexOf(allNamesOrdered, GetDisplayName(curveType));
}
Names GetLinearCurvesDisplayNames() {
    return linearNamesOrdered;
}
CurveType GetTypeForLinearCurvesIndex(int index) {
    return GetCurveType(NameAt(linearNamesOrdered, index));
}
int GetLinearCurvesIndexOf(CurveType curveType) {
    // Zero, Cosine and Sine are filtered out of this list and give -1.
    return IndexOf(linearNamesOrdered, GetDisplayName(curveType));
}

}  // namespace Brimo::Curve
