#pragma once

#include <optional>

#include "engine/core/Math.h"

namespace Brimo {

class Fields;
class LevelTerrain;

/// The short words in which a level file gives the usual backbones. They can be combined.
struct TerrainShorthand {
    std::optional<float> straight;  ///< Length.
    std::optional<Vec2> turn;       ///< Degrees to the right, and the radius of the centre line.
    std::optional<float> rise;      ///< Height gained, level at both ends.
    std::optional<float> hump;      ///< Height in the middle, back to level at the end.
    std::optional<float> kick;      ///< Height gained, ending at its steepest.
    std::optional<float> shift;     ///< An S-bend that ends this far to the right.
    std::optional<float> bank;      ///< Degrees of lean into the turn at the middle, level at both ends.
    std::optional<float> width;
    std::optional<float> widthTo;  ///< The width at the end.

    void DescribeFields(Fields& fields);
    /// Sets the backbone, and a resolution that suits it. Throws `DataError` for words that clash.
    void ApplyTo(LevelTerrain& terrain) const;
};

}  // namespace Brimo
