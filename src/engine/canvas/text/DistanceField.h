#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace Brimo {

/// A picture of the distance to an outline: 0 far outside it, 255 far inside. FreeType can make these too,
/// but takes milliseconds a letter, which shows as a stutter whenever a window brings new ones.
struct DistanceField {
    /// A straight piece of a closed outline, in pixels.
    struct Edge {
        Vec2 from;
        Vec2 to;
    };

    glm::ivec2 corner{0};  ///< The lower left one.
    glm::ivec2 size{0};
    std::vector<std::uint8_t> pixels;  ///< The lowest row first.

    /// The picture reaches `spread` pixels beyond the outline, and its values that far to either side.
    static DistanceField Of(std::span<const Edge> outline, int spread);
};

}  // namespace Brimo
