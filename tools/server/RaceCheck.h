#pragma once

#include "economy/backend/BackendRace.h"
#include "gameplay/record/GameRecord.h"
#include "level/files/CourseOutline.h"

/// The rule by which the game server takes a race: only one that the game could have run on that level. The
/// pilot holds the run of every level to it, so that no run of the game's own is turned down.
namespace Brimo::RaceCheck {

/// Units a second: the highest speed between two samples of the positions.
float FastestStretch(const GameRecord& record);

/// Throws `DataError`, naming the field of `OperationData.Race`, for a race that the game could not have run
/// on that course. Fast enough for a server's worker to run on every upload.
void Check(const BackendRace& race, const CourseOutline& course);

}  // namespace Brimo::RaceCheck
