#pragma once

#include "pilot/Route.h"

namespace Brimo {

class Engine;
class Level;

namespace Pilot {

/// Learns the course by looking at the loaded level. If platforms move, it starts the level and watches them
/// for as long as a run may take. Throws `DataError` when the route misses something that a run needs.
Course Survey(const Route& route, Level& level, Engine& engine);

}  // namespace Pilot
}  // namespace Brimo
