#pragma once

#include <string>

#include "economy/backend/BackendRace.h"
#include "engine/platform/Http.h"

namespace Brimo {

struct GameRecord;
class IEconomy;

namespace BackendUtils {

Http::Request PostJson(std::string url, std::string json);
std::string GenerateUniqueID();

/// The open session's run as a race. The record is stamped with the sphere and the time first, so that the
/// two agree. Throws when no session is open.
BackendRace CreateBackendRace(IEconomy& economy, GameRecord& gameRecord, int runTimeInMilliseconds,
                              int deathCount, BackendRaceStatus raceStatus);
/// The same, with the inventory.
BackendProgress CreateBackendProgress(IEconomy& economy, GameRecord& gameRecord, int runTimeInMilliseconds,
                                      int deathCount, BackendRaceStatus raceStatus);

}  // namespace BackendUtils

}  // namespace Brimo
