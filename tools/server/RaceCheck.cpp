#include "server/RaceCheck.h"

#include <fmt/core.h>

#include <algorithm>

#include "economy/backend/BackendConfig.h"
#include "engine/core/DataError.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "foundation/GameConfig.h"
#include "gameplay/record/GameRecorder.h"
#include "gameplay/sphere/PhysicalSphere.h"
#include "level/items/LevelFinish.h"

namespace Brimo::RaceCheck {
namespace {

constexpr float millisecondsPerSecond = 1000.0f;
/// The fields of a record's text, and the components of each of its vectors.
constexpr std::size_t recordFields = 14;
constexpr std::size_t vectorComponents = 3;
constexpr std::array listFields{7, 10, 13};
/// Three 32-bit integers with their signs, two commas and a bar.
constexpr std::size_t longestSample = 3 * 11 + 2 + 1;
/// The fields but the lists: three floats, eight integers, thirteen separators, and room to spare.
constexpr std::size_t longestHeader = 256;
/// For what the speed leaves out: a knock by a moving body, and the solver pushing a sphere out of what it
/// has sunk into, may hurry it for a step.
constexpr float speedMargin = 1.5f;
/// The recorder stops in the frame after the one in which the economy has stopped the run's clock.
constexpr int framesToStopRecording = 2;

/// Units that a sphere can cover between two position samples. A sample may be taken before or after its
/// step's solve, or read the pose drawn in the frame before, so two of them lie at most one step more apart
/// than the track's resolution.
float Reach() {
    return FastestSphere() * static_cast<float>(GameRecorder::positionRezolution + 1) * Time::FixedStep();
}

/// How far the last sample of a finished run may lie from the finish point: anywhere in the gate, and what
/// the sphere rolls on before the recorder stops.
float FinishReach() {
    return LevelFinish::width / 2.0f + Reach() +
           FastestSphere() * static_cast<float>(framesToStopRecording * Time::maxFrameDelta);
}

float DistanceToNearest(Vec3 position, const std::vector<Vec3>& places) {
    float nearest = INFINITY;
    for (const Vec3& place : places) nearest = std::min(nearest, Math::Distance(position, place));
    return nearest;
}

/// Whether the text holds more than a record's fields: a field after the last, or a fourth component of a
/// vector, which a reader passes over and a server would store. Too little is for the reader to find.
bool HoldsMoreThanARecord(std::string_view text) {
    const auto separators = static_cast<std::size_t>(std::ranges::count(text, GameRecord::delimiterProps));
    if (separators != recordFields - 1) return separators > recordFields - 1;
    const std::vector<std::string_view> fields = Strings::Split(text, GameRecord::delimiterProps);
    return std::ranges::any_of(listFields, [&](int field) {
        const std::string_view list = fields[field];
        const auto vectors =
            static_cast<std::size_t>(std::ranges::count(list, GameRecord::delimiterArray)) + 1;
        return static_cast<std::size_t>(std::ranges::count(list, GameRecord::delimiterVector3)) >
               vectors * (vectorComponents - 1);
    });
}

[[noreturn]] void Refuse(std::string_view field, std::string_view reason) {
    throw DataError(fmt::format("OperationData.Race.{}{}", field, reason));
}

/// The path of a run on its course: from the start, never faster than a sphere but for a respawn or a skip,
/// which puts it on a spawn of the course, and for a finished run to the finish.
void CheckPath(const BackendRace& race, const GameRecord& record, const CourseOutline& course) {
    const float reach = Reach();
    const std::vector<Vec3>& positions = record.positions;
    if (const float off = Math::Distance(positions.front(), course.start); off > reach)
        Refuse("RaceData", fmt::format(" starts {:.1f} units from the start of level {}", off, course.id));

    const float interval = static_cast<float>(record.positionRezolution) * Time::FixedStep();
    for (std::size_t i = 1; i < positions.size(); ++i) {
        const float moved = Math::Distance(positions[i - 1], positions[i]);
        if (moved <= reach || DistanceToNearest(positions[i], course.spawns) <= reach) continue;
        Refuse("RaceData", fmt::format(" moves {:.1f} units in {:.1f} s at {:.1f} s, faster than any sphere, "
                                       "and not to a spawnpoint of level {}",
                                       moved, interval, static_cast<float>(i) * interval, course.id));
    }

    // Only a finished race is ranked, and served to others as the one to beat.
    const bool isFinished = race.RaceStatus == BackendRaceStatus::Finished;
    if (const float off = Math::Distance(positions.back(), course.finish); isFinished && off > FinishReach())
        Refuse("RaceData", fmt::format(" ends {:.1f} units from the finish of level {}", off, course.id));
}

}  // namespace

// A sphere rolls at most at its top speed, 22 for the best. A fall adds at most what gravity gives over the
// deepest drop before the fall detector respawns it, some 22 over 25 units; a trampoline throws it with its
// force, 11 at most in the game's levels; a conveyor carries it at up to 20, a moving platform at its own
// speed. All of it together is cut to `VELOCITY_LIMIT` at the start of every step, and within the step
// gravity, the press of the ground and the greatest push add a little more.
float FastestSphere() {
    return (GameConfig::VELOCITY_LIMIT + PhysicalSphere::GreatestGainInAStep()) * speedMargin;
}

std::size_t LongestRecord() {
    const auto steps = static_cast<std::size_t>(std::ceil(static_cast<float>(BackendConfig::longestRaceTime) /
                                                          millisecondsPerSecond / Time::FixedStep()));
    const std::size_t samples = GameRecorder::SampleCount(steps, GameRecorder::positionRezolution) +
                                GameRecorder::SampleCount(steps, GameRecorder::angularVelocityRezolution) +
                                GameRecorder::SampleCount(steps, GameRecorder::groundNormalRezolution);
    return longestHeader + samples * longestSample;
}

float FastestStretch(const GameRecord& record) {
    float fastest = 0.0f;
    for (std::size_t i = 1; i < record.positions.size(); ++i)
        fastest = std::max(fastest, Math::Distance(record.positions[i - 1], record.positions[i]));
    return fastest / (static_cast<float>(record.positionRezolution) * Time::FixedStep());
}

void Check(const BackendRace& race, const CourseOutline& course) {
    if (race.Time <= 0 || race.Time > BackendConfig::longestRaceTime)
        Refuse("Time", fmt::format(": no run lasts {} ms", race.Time));
    // Reading a text takes far longer than looking at it.
    if (race.RaceData.size() > LongestRecord())
        Refuse("RaceData", fmt::format(" is {} bytes, longer than any record that the game writes",
                                       race.RaceData.size()));
    if (HoldsMoreThanARecord(race.RaceData)) Refuse("RaceData", " holds more than the fields of a record");

    // A ghost and its time on the leaderboard come from the same race, so they must tell the same story.
    const GameRecord record(race.RaceData);
    if (!record.IsPlayable() || !GameRecorder::CouldHaveWritten(record))
        Refuse("RaceData", " is no record that the game writes");
    const float seconds = static_cast<float>(race.Time) / millisecondsPerSecond;
    if (!record.AgreesWithTime(seconds))
        Refuse("Time",
               fmt::format(": {:.3f} s, but the record spans {:.3f} s", seconds, record.RecordingTime()));
    CheckPath(race, record, course);
}

}  // namespace Brimo::RaceCheck
