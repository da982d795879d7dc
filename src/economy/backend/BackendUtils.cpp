/*
 * Prepares what goes to the game server: JSON posts that share one set of limits, and runs
 * gathered from the open session, the current sphere and the game record. CreateBackendProgress
 * builds on CreateBackendRace and adds the inventory. The caller's record is changed on the way.
 */
#include "economy/backend/BackendUtils.h"

#include "economy/IEconomy.h"
#include "economy/backend/BackendConfig.h"
#include "engine/core/StaticReset.h"
#include "foundation/GameCommon.h"
#include "foundation/util/Utils.h"
#include "gameplay/record/GameRecord.h"

namespace Brimo::BackendUtils {
namespace {

const StaticReset reset(BackendConfig::connectSeconds, BackendConfig::requestSeconds);

}  // namespace

// Both strings are taken by value and moved on, so a caller that passes temporaries pays for no
// copy of a long body.
Http::Request PostJson(std::string url, std::string json) {
    return {.url = std::move(url),
            .body = std::move(json),
            .contentType = "application/json",
            .timeout = BackendConfig::requestSeconds,
            .connectTimeout = BackendConfig::connectSeconds,
            .maxReplyBytes = BackendConfig::maxReplyBytes};
}

std::string GenerateUniqueID() {
    return Utils::GenerateUniqueID();
}

BackendRace CreateBackendRace(IEconomy& economy, GameRecord& gameRecord, int runTimeInMilliseconds,
                              int deathCount, BackendRaceStatus raceStatus) {
    const std::optional<GameObjective>& objective = economy.GetSessionGameObjective();
    // Thrown before the record is touched, so a failed call leaves it as it was.
    if (!objective) throw std::logic_error("A race needs an open level");
    const LevelSettings& level = *economy.GetLevelSettings(economy.GetSessionLevelID());
    const DuravOdadidData& sphere = economy.GetCurrentUserSphere();

    // These four must be set before Encode runs below, because RaceData is the text of this
    // record. RaceRules::Read compares its header with the race and reports a fault when they
    // differ.
    gameRecord.sphereModel = sphere.model();
    gameRecord.sphereTopSpeed = GameCommon::GetPhysicalTopSpeed(sphere.topSpeed);
    gameRecord.sphereHandling = GameCommon::GetPhysicalHandling(sphere.handling);
    // Divides as float to keep the fraction: 83456 ms becomes 83.456 s, where integers would give
    // 83.
    gameRecord.gameTimeInSeconds = static_cast<float>(runTimeInMilliseconds) / 1000.0f;

    // Designated initialisers must follow the member order of BackendRace. Id is left out and so
    // stays empty.
    return {.UserName = economy.GetPlayerName(),
            .Track = level.levelID,
            .TrackVersion = level.levelVersion,
            .RaceType = objective->missionType,
            .SphereTier = static_cast<std::uint8_t>(sphere.tier),
            .SphereModel = gameRecord.sphereModel,
            .SphereSpeed = gameRecord.sphereTopSpeed,
            .SphereHandling = gameRecord.sphereHandling,
            .Time = runTimeInMilliseconds,
            .Respawns = deathCount,
            .RaceStatus = raceStatus,
            .RaceData = gameRecord.Encode()};
}

BackendProgress CreateBackendProgress(IEconomy& economy, GameRecord& gameRecord, int runTimeInMilliseconds,
                                      int deathCount, BackendRaceStatus raceStatus) {
    // Braces evaluate from left to right, so without an open session this throws before the
    // inventory is asked for.
    return {CreateBackendRace(economy, gameRecord, runTimeInMilliseconds, deathCount, raceStatus),
            economy.GetUserInventoryJson()};
}

}  // namespace Brimo::BackendUtils
