#pragma once

#include "level/files/AuthoredLevel.h"

namespace Brimo {

/// Refuses a course that no run can race or that no level can carry: one start and one finish on track,
/// lights for every checkpoint, ground under every spawn pose, spawnpoints in their order, and spawners
/// that keep no more objects alive at once than a level may. The items' own checks ran as they were read.
/// Throws `DataError` with the item's key and the reason.
void CheckCourse(const AuthoredLevel& level);

}  // namespace Brimo
