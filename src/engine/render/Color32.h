/*
 * Rounds float channels to bytes, turns bytes back into floats, and describes the packed colour to
 * the field system as one integer.
 */
#pragma once

#include <bit>
#include <cstdint>

#include "engine/core/FieldType.h"

namespace Brimo {

/// A colour in four bytes, as vertices and textures store it. Converts to and from `Color`.
struct Color32 {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a)
        : r(r), g(g), b(b), a(a) {}
    constexpr Color32(Color c) : Color32(ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)) {}

    constexpr Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    constexpr bool operator==(const Color32&) const = default;

private:
    static constexpr std::uint8_t ToByte(float channel) {
        // The cast cuts off the fraction, so adding 0.5 rounds to the nearest byte: 0.5 gives
        // 127.5, then 128. The clamp keeps the sum at 255.5 or below, which still ends as 255.
        return static_cast<std::uint8_t>(Math::Clamp01(channel) * 255.0f + 0.5f);
    }
};

template <>
struct FieldTypeOf<Color32> {
    static constexpr FieldType type{
        .kind = FieldType::Kind::Integer,
        .plainSize = sizeof(Color32),
        .getInteger = [](const void* value) -> std::int64_t {
            // Takes the four bytes in memory order, so on a little-endian machine opaque red is
            // 0xFF0000FF. The cast compiles only while the struct is exactly four bytes long.
            return std::bit_cast<std::uint32_t>(*static_cast<const Color32*>(value));
        },
        .setInteger =
            [](void* value, std::int64_t number) {
                *static_cast<Color32*>(value) = std::bit_cast<Color32>(static_cast<std::uint32_t>(number));
                // Numbers from 0 to 4294967295 fit the four bytes; for others the result is false.
                return number >= 0 && number <= UINT32_MAX;
            }};
};

}  // namespace Brimo
