#pragma once

#include "content/arenas/Panorama.h"

namespace Brimo {

/// What each arena floats over.
namespace Sceneries {

/// A warm sea with steep green islands, under fair-weather clouds.
Panorama::Scenery Islands();
/// A blue planet far below, a wheel-shaped station, and the stars.
Panorama::Scenery Orbit();
/// Floes on a night sea, ice mountains and the aurora.
Panorama::Scenery Arctic();
/// Dunes in the evening, and the towers of a city.
Panorama::Scenery Desert();
/// Terraced red canyons, with the colony's domes on the mesas.
Panorama::Scenery Mars();

}  // namespace Sceneries

}  // namespace Brimo
