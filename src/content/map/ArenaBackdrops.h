#pragma once

#include <memory>

namespace Brimo {

class Sprite;

/// The landscapes behind the map, one picture for each arena.
namespace ArenaBackdrops {

/// In the units of the map's canvas.
inline constexpr float height = 1200.0f;
/// How far a picture reaches beyond each end of its arena. Its left edge is slanted within twice this.
inline constexpr float overlap = 180.0f;

/// Arenas count from 1.
std::shared_ptr<Sprite> Of(int arena);
void Register();

}  // namespace ArenaBackdrops

}  // namespace Brimo
