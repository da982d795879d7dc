#pragma once

/// The previous version's layers and tags. The layers follow those of today's game.
namespace Brimo::BrimoOld {

namespace LayersOld {
inline constexpr int Terrain = 12;
inline constexpr int TerrainDynamic = 13;
inline constexpr int TerrainNoVertical = 14;  ///< The camera ignores the slope of these.
inline constexpr int Obstacles = 15;
}  // namespace LayersOld

namespace TagsOld {
inline constexpr const char* slippery = "slippery";
inline constexpr const char* lowCollision = "LowCollision";
}  // namespace TagsOld

}  // namespace Brimo::BrimoOld
