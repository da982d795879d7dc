#pragma once

#include <optional>
#include <string>

#include "economy/backend/BackendRace.h"
#include "gameplay/record/GameRecord.h"

/// What makes a race one that the game could have sent, whatever its level: the rule by which the game
/// sends a race and by which the game server takes it before it looks at the course.
namespace Brimo::RaceRules {

/// What is wrong with a race: the field of `OperationData.Race` that shows it, and why.
struct Fault {
    std::string field;
    std::string reason;

    std::string Describe() const { return "OperationData.Race." + field + reason; }
};

/// A race's record as read, and its fault, if it has one.
struct Reading {
    GameRecord record;
    std::optional<Fault> fault;
};

/// What the game's sphere of a tier is, as a race and its record's header tell it.
struct Sphere {
    DuravOdadidModels model = DuravOdadidModels::none;
    float topSpeed = 0.0f;  ///< Physical values, as in the race.
    float handling = 0.0f;
};

/// Bytes. The text of a record of the longest race, at its longest.
std::size_t LongestRecord();
/// Of a tier from 1; nothing for one that the game does not have.
std::optional<Sphere> SphereOfTier(int tier);
/// The tier whose sphere that is; nothing for one that no tier has.
std::optional<int> TierOf(DuravOdadidModels model, float topSpeed, float handling);
/// Reads the record of a race and holds both to what the game writes: a time that the record bears out,
/// a record that the recorder could have written, and the race and the header telling of one sphere that
/// the game has. Fast enough for a server's worker to run on every upload.
Reading Read(const BackendRace& race);
/// Describes the sphere of that tier in the race and the record's header, with the race's time, and puts
/// the record in the race, as the game does when it sends one.
void Complete(BackendRace& race, GameRecord& record, int tier);

}  // namespace Brimo::RaceRules
