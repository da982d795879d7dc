#pragma once

#include <any>

namespace Brimo {

/// The numbers are stored.
enum class MissionTypes {
    watchRace = -3,
    watchRecording = -2,
    unknown = -1,
    NoMission = 0,
    FinishLevel = 1,
    CollectKey = 2,
    CollectCoins = 3,
    CollectEnergy = 4,
    PVP = 5,
    PVPChallenge = 6,
    Finish = 7,
    Record = 8,
    Star = 9,
};

/// What one visit to a level is for.
struct GameObjective {
    MissionTypes missionType = MissionTypes::NoMission;
    /// The `BackendRace` to watch, or the old save's record of a coin or energy mission; otherwise empty.
    std::any data = {};
};

}  // namespace Brimo
