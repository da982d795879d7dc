#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Fields.h"
#include "gameplay/GameObjective.h"
#include "gameplay/visual/DuravOdadidModels.h"

namespace Brimo {

enum class BackendRaceStatus {
    Finished,
    Quit,
    AppQuit,
    FinishedFail,  ///< Reached the finish without every checkpoint.
};

/// A run as the server stores it.
struct BackendRace {
    std::optional<std::int64_t> Id;  ///< Only the server sets it.
    std::string UserName;
    int Track = 0;  ///< The level's id.
    int TrackVersion = 0;
    MissionTypes RaceType = MissionTypes::NoMission;
    std::uint8_t SphereTier = 0;
    DuravOdadidModels SphereModel = DuravOdadidModels::none;
    float SphereSpeed = 0.0f;  ///< The physical value, as is the handling.
    float SphereHandling = 0.0f;
    float SphereEnergyCore = 0.0f;
    int Time = 0;  ///< Milliseconds.
    int Respawns = 0;
    BackendRaceStatus RaceStatus = BackendRaceStatus::Finished;
    std::string RaceData;  ///< The game record as text.

    bool operator==(const BackendRace&) const = default;

    void DescribeFields(Fields& fields) {
        fields("Id", Id);
        fields("UserName", UserName);
        fields("Track", Track);
        fields("TrackVersion", TrackVersion);
        fields("RaceType", RaceType);
        fields("SphereTier", SphereTier);
        fields("SphereModel", SphereModel);
        fields("SphereSpeed", SphereSpeed);
        fields("SphereHandling", SphereHandling);
        fields("SphereEnergyCore", SphereEnergyCore);
        fields("Time", Time);
        fields("Respawns", Respawns);
        fields("RaceStatus", RaceStatus);
        fields("RaceData", RaceData);
    }
};

/// One queued upload.
struct BackendProgress {
    BackendRace race;
    std::string userInventory;  ///< Secured text, as of the run's finish.

    void DescribeFields(Fields& fields) {
        fields("race", race);
        fields("userInventory", userInventory);
    }
};

}  // namespace Brimo
