#pragma once

#include <string>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/render/Color32.h"

namespace Brimo {

namespace ColorUtils {

constexpr Color SetAlpha(Color color, float alpha) {
    return color.WithAlpha(alpha);
}
/// `alpha` is 0..255.
constexpr Color SetAlpha(Color color, int alpha) {
    return color.WithAlpha(static_cast<float>(alpha) / 255.0f);
}

/// `h` is in degrees.
Color FromHSV(float h, float s, float v, float a);
/// `percent` is 0..1. Going past white gives opaque white.
Color Lighten(Color color, float percent);
Color Desaturate(Color color, float percent);

/// 0xRRGGBB.
int ToInt(Color32 colorRGB);
Color32 FromInt(int colorINT);
/// "RRGGBB".
std::string ToHex(Color32 color);
/// Reads RGB, RGBA, RRGGBB or RRGGBBAA. Anything else gives transparent black.
Color FromHex(std::string_view hex);

}  // namespace ColorUtils
}  // namespace Brimo
