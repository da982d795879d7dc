/*
 * Converts colours between HSV, packed integers, hex text and float channels, and blends them
 * towards white or grey. The functions keep no state.
 */
#include "foundation/util/ColorUtils.h"

#include <fmt/core.h>

#include <charconv>

#include "engine/core/Math.h"

namespace Brimo::ColorUtils {

Color FromHSV(float h, float s, float v, float a) {
    if (s == 0.0f) return {v, v, v, a};
    // The hue circle has six sectors of 60 degrees. At h = 90 the sector is 1 and the fraction
    // 0.5, so red is halfway down from v to p while green stays at v.
    const int sector = Math::TruncateToInt(h / 60.0f);
    const float fraction = h / 60.0f - static_cast<float>(sector);
    const float p = v * (1.0f - s);
    const float q = v * (1.0f - s * fraction);
    const float t = v * (1.0f - s * (1.0f - fraction));
    switch (sector) {
        case 0: return {v, t, p, a};
        case 1: return {q, v, p, a};
        case 2: return {p, v, t, a};
        case 3: return {p, q, v, a};
        case 4: return {t, p, v, a};
        default: return {v, p, q, a};
    }
}

Color Lighten(Color color, float percent) {
    // The white carries the colour's own alpha, so the blend leaves alpha as it was.
    const Color light = Math::LerpUnclamped(color, Colors::white.WithAlpha(color.a), percent);
    return light.r > 1.0f || light.g > 1.0f || light.b > 1.0f ? Colors::white : light;
}

Color Desaturate(Color color, float percent) {
    const float grey = 0.3f * color.r + 0.6f * color.g + 0.1f * color.b;
    return Math::LerpUnclamped(color, Color{grey, grey, grey, color.a}, percent);
}

int ToInt(Color32 colorRGB) {
    return colorRGB.r << 16 | colorRGB.g << 8 | colorRGB.b;
}

Color32 FromInt(int colorINT) {
    // The casts keep the low eight bits: 0x123456 / 256 is 0x1234, which narrows to 0x34.
    return {static_cast<std::uint8_t>(colorINT / 65536), static_cast<std::uint8_t>(colorINT / 256),
            static_cast<std::uint8_t>(colorINT), 255};
}

std::string ToHex(Color32 color) {
    return fmt::format("{:06X}", ToInt(color));
}

Color FromHex(std::string_view hex) {
    const bool isShort = hex.size() == 3 || hex.size() == 4;
    std::string digits;
    // Short forms double each digit, so "F80" becomes "FF8800" and then gets an opaque alpha.
    for (const char digit : hex) digits.append(isShort ? 2 : 1, digit);
    if (digits.size() == 6) digits += "FF";

    std::uint32_t rgba = 0;
    const char* const end = digits.data() + digits.size();
    if (digits.size() != 8 || std::from_chars(digits.data(), end, rgba, 16).ptr != end) return Colors::clear;
    // The cast to int picks the overload that takes 0..255.
    return SetAlpha(Color::Hex(rgba >> 8), static_cast<int>(rgba & 0xff));
}

}  // namespace Brimo::ColorUtils
