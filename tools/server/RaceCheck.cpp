#include "server/RaceCheck.h"

#include <fmt/core.h>

#include <algorithm>

#include "economy/backend/RaceRules.h"
#include "engine/core/DataError.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "foundation/GameConfig.h"
#include "gameplay/record/GameRecorder.h"
#include "gameplay/sphere/PhysicalSphere.h"

namespace Brimo::RaceCheck {
namespace {

constexpr auto step = static_cast<float>(Time::standardFixedStep);
constexpr int resolution = GameRecorder::positionRezolution;
/// Seconds between two position samples, and the most that two of them can lie apart: a sample may be
/// taken before or after its step's solve, or read the pose drawn in the frame before.
constexpr float interval = static_cast<float>(resolution) * step;
constexpr float longestInterval = static_cast<float>(resolution + 1) * step;
/// The player's sphere is a unit ball.
constexpr float sphereRadius = 0.5f;
/// For what the speed leaves out: a knock by a body that the course does not list, and the solver pushing
/// a sphere out of what it has sunk into, may hurry it for a step.
constexpr float knockMargin = 1.25f;
// A sphere that rolls spins as fast as it goes: the pilot's runs keep to 0.93 of it and more. One that a
// knock has hurried slides for a moment, and one that a belt, a platform or a trampoline moves need not spin.
constexpr float leastRollingShare = 0.5f;
constexpr int slidingSpins = 3;          ///< Spin samples in a row, 0.4 s apart.
constexpr float slowestRolling = 3.0f;   ///< Units a second; slower, a sphere's spin is mostly noise.
constexpr float carriedReach = 3.0f;     ///< Units from a belt, a platform or a trampoline.
constexpr float levelTolerance = 0.02f;  ///< Units, and of a normal.
/// Units by which a sphere may have been higher between two samples than at either.
constexpr float apexSlack = 1.0f;
/// Units from a spawn within which a sphere put on it in one sample is still found in the next: at rest,
/// a push hardly stirs it.
constexpr float returnReach = 0.3f;
/// The recorder stops in the frame after the one in which the economy has stopped the run's clock.
constexpr int framesToStopRecording = 2;
/// Seconds from the sphere touching the finish to the last sample, which is taken before the recorder
/// stops, give or take a step.
constexpr float afterFinish = static_cast<float>(framesToStopRecording * Time::maxFrameDelta) + step;

[[noreturn]] void Refuse(std::string_view field, std::string_view reason) {
    throw DataError(fmt::format("OperationData.Race.{}{}", field, reason));
}

/// Units from a respawn's place at which the next sample can find the sphere, put there at rest and pushed
/// as hard as it can be at once.
float LandingReach() {
    const float greatestPush = GameConfig::FORCE_LIMIT_GROUND / GameConfig::BALL_MASS;
    return sphereRadius +
           0.5f * (PhysicalSphere::HeaviestPull() + greatestPush) * longestInterval * longestInterval;
}

/// The first share of the way from `from` to `to` at which a sphere touches the mark, if it does.
std::optional<float> FirstTouch(const CourseOutline::Mark& mark, Vec3 from, Vec3 to, float reach) {
    // Fine enough that no trigger slips between two of the points looked at.
    constexpr float spacing = 0.25f;
    const int slices = std::max(1, static_cast<int>(std::ceil(Math::Distance(from, to) / spacing)));
    for (int i = 0; i <= slices; ++i) {
        const float share = static_cast<float>(i) / static_cast<float>(slices);
        if (mark.DistanceTo(Math::Lerp(from, to, share)) <= reach) return share;
    }
    return std::nullopt;
}

/// How fast a sphere can be as it goes along its path: its own speed, or what the energy that it has
/// gathered allows. A sphere pushes itself up to its top speed, or a little past it with pushes across its
/// way, and a push that it can make brings it there within one sample; a belt or a platform carries it at its
/// own speed besides, an obstacle that flies or falls knocks it, and a trampoline throws it with its force.
/// Going down gives it what the pull of gravity and of the ground gives over the drop, and going up takes
/// at least what gravity takes. All of it together is cut to `VELOCITY_LIMIT` at the start of every step,
/// and within the step gravity, the press of the ground and the greatest push add a little more.
class SpeedLimit {
public:
    SpeedLimit(const CourseOutline& course, float topSpeed, Vec3 start)
        : course(course), topSpeed(topSpeed), onTrampoline(course.trampolines.size()) {
        for (const CourseOutline::Mover& carrier : course.carriers)
            fastestCarry = std::max(fastestCarry, carrier.speed);
        for (const CourseOutline::Mover& trampoline : course.trampolines)
            strongestThrow = std::max(strongestThrow, trampoline.speed);
        highestReach = course.highest + sphereRadius + apexSlack +
                       strongestThrow * strongestThrow / (2.0f * Physics::standardGravity);
        Restart(start);
    }

    /// From rest there.
    void Restart(Vec3 place) {
        peak = place.y + apexSlack;
        squared = Square(OwnSpeedAt(place));
    }

    /// Units a second at the most, from one sample to the next.
    float Follow(Vec3 from, Vec3 to) {
        const float drop = from.y - to.y;
        squared += 2.0f * drop * (drop > 0.0f ? PhysicalSphere::HeaviestPull() : Physics::standardGravity);
        squared = std::max(squared, Square(std::max(OwnSpeedAt(from), OwnSpeedAt(to))));
        for (std::size_t i = 0; i < course.trampolines.size(); ++i) {
            const bool isOn = IsNear(course.trampolines[i], from) || IsNear(course.trampolines[i], to);
            if (isOn && !onTrampoline[i]) squared += Square(course.trampolines[i].speed);
            onTrampoline[i] = isOn;
        }
        // However the energy was come by, no more than falling from the highest that the sphere has been.
        peak = std::max(peak, std::min(std::max(from.y, to.y) + apexSlack, highestReach));
        const float fromPeak =
            Square(topSpeed + fastestCarry) + Square(strongestThrow) +
            2.0f * PhysicalSphere::HeaviestPull() * std::max(0.0f, peak - std::min(from.y, to.y));
        squared = std::min(squared, fromPeak);
        return std::min(std::sqrt(squared),
                        GameConfig::VELOCITY_LIMIT + PhysicalSphere::GreatestGainInAStep());
    }

private:
    static float Square(float value) { return value * value; }
    static bool IsNear(const CourseOutline::Mover& mover, Vec3 place) {
        return mover.DistanceTo(place) <= sphereRadius + apexSlack;
    }

    /// Its own top speed, and what a belt or a platform that it is on, or an obstacle that hits it, adds.
    float OwnSpeedAt(Vec3 place) const {
        float carried = 0.0f;
        for (const CourseOutline::Mover& carrier : course.carriers) {
            if (IsNear(carrier, place)) carried = std::max(carried, carrier.speed);
        }
        return topSpeed + carried;
    }

    const CourseOutline& course;
    const float topSpeed;
    float fastestCarry = 0.0f;
    float strongestThrow = 0.0f;
    float highestReach = 0.0f;
    float peak = 0.0f;     ///< The highest that the sphere has been.
    float squared = 0.0f;  ///< Of the most speed that it can have here.
    std::vector<bool> onTrampoline;
};

/// Follows a record's path over its course as the game's run would have gone, trigger by trigger. Where
/// the record cannot tell whether the sphere touched a trigger, every spawn that it may have set stays a
/// place for a respawn.
class PathWalk {
public:
    PathWalk(const BackendRace& race, const GameRecord& record, const CourseOutline& course)
        : race(race),
          record(record),
          positions(record.positions),
          course(course),
          possibleSpawns{course.start} {}

    void Walk() {
        CheckStart();
        for (std::size_t i = 1; i < positions.size(); ++i) Follow(i);
        CheckRespawns();
        CheckRolling();
        // Only a finished race is ranked, and served to others as the one to beat.
        if (race.RaceStatus == BackendRaceStatus::Finished) CheckFinish();
    }

private:
    enum class Kind { key, gate, spawnpoint };
    struct Touch {
        float share;
        Kind kind;
        std::size_t index;
        bool isSure;
    };

    void CheckStart() {
        const Vec3 first = positions.front();
        if (Math::Distance(first, course.start) <= LandingReach()) return;
        // A skip chosen before the run puts the sphere on the first spawnpoint as the run begins.
        if (!course.spawnpoints.empty() && IsOn(first, *course.spawnpoints.front().spawn)) {
            Activate(0, true);
            return;
        }
        Refuse("RaceData", fmt::format(" starts {:.1f} units from the start of level {}",
                                       Math::Distance(first, course.start), course.id));
    }

    void Follow(std::size_t i) {
        const Vec3 from = positions[i - 1];
        const Vec3 to = positions[i];
        const float moved = Math::Distance(from, to);
        const float allowed = speeds.Follow(from, to) * longestInterval * knockMargin;
        if (moved > allowed) {
            jumps.push_back(i);
            return Land(i, moved);
        }
        if (IsAtPossibleSpawn(to) && !IsAtPossibleSpawn(from)) ++returns;
        TouchTriggers(from, to, moved);
    }

    /// A move too far for a sphere: a respawn onto a spawn that the run has set, or a skip onto the next
    /// spawnpoint.
    void Land(std::size_t i, float moved) {
        const Vec3 to = positions[i];
        if (!IsLanding(to)) RefuseJump(i, moved);
        // Put there at rest.
        speeds.Restart(to);
        TouchTriggers(to, to, 0.0f);
    }

    [[noreturn]] void RefuseJump(std::size_t i, float moved) const {
        Refuse("RaceData",
               fmt::format(" moves {:.1f} units in {:.1f} s at {:.1f} s, faster than a sphere of top "
                           "speed {:.1f}, and not to a spawn that a respawn or a skip could use on level {}",
                           moved, interval, static_cast<float>(i) * interval, race.SphereSpeed, course.id));
    }

    bool IsLanding(Vec3 to) {
        if (IsOnPossibleSpawn(to)) {
            ++respawns;
            return true;
        }
        return std::ranges::any_of(possibleSpawnpoints, [&](int number) {
            const auto next = static_cast<std::size_t>(number);
            return next < course.spawnpoints.size() && IsOn(to, *course.spawnpoints[next].spawn);
        });
    }

    void TouchTriggers(Vec3 from, Vec3 to, float moved) {
        // The path between two samples bends a little, and either sample may be a step off.
        const float loose = sphereRadius + moved / static_cast<float>(resolution) + sphereRadius;
        const float sure = sphereRadius / 2.0f;
        touches.clear();
        const auto look = [&](const std::vector<CourseOutline::Mark>& marks, Kind kind) {
            for (std::size_t index = 0; index < marks.size(); ++index) {
                if (const std::optional<float> share = FirstTouch(marks[index], from, to, loose))
                    touches.push_back({*share, kind, index, marks[index].DistanceTo(to) <= sure});
            }
        };
        look(course.checkpoints, Kind::key);
        look(course.gates, Kind::gate);
        look(course.spawnpoints, Kind::spawnpoint);
        std::ranges::stable_sort(touches, {}, &Touch::share);
        for (const Touch& touch : touches) Pass(touch);
    }

    void Pass(const Touch& touch) {
        switch (touch.kind) {
            case Kind::key:
                if (touch.index == nextKey) ++nextKey;
                break;
            case Kind::gate:
                if (touch.index == nextGate) ++nextGate;
                // A gate sets the spawn once a run.
                if (const auto& spawn = course.gates[touch.index].spawn; spawn && !gatesSeen[touch.index])
                    SetSpawn(*spawn, touch.isSure);
                gatesSeen[touch.index] = true;
                break;
            case Kind::spawnpoint: Activate(touch.index, touch.isSure); break;
        }
    }

    void Activate(std::size_t spawnpoint, bool isSure) {
        const int number = static_cast<int>(spawnpoint) + 1;
        // The trigger of the spawnpoint that is active is off.
        if (possibleSpawnpoints == std::vector{number}) return;
        if (isSure) possibleSpawnpoints.clear();
        if (std::ranges::find(possibleSpawnpoints, number) == possibleSpawnpoints.end())
            possibleSpawnpoints.push_back(number);
        SetSpawn(*course.spawnpoints[spawnpoint].spawn, isSure);
    }

    void SetSpawn(Vec3 spawn, bool isSure) {
        if (isSure) possibleSpawns.clear();
        possibleSpawns.push_back(spawn);
    }

    static bool IsOn(Vec3 position, Vec3 spawn) { return Math::Distance(position, spawn) <= LandingReach(); }
    bool IsOnPossibleSpawn(Vec3 position) const {
        return std::ranges::any_of(possibleSpawns, [&](Vec3 spawn) { return IsOn(position, spawn); });
    }
    /// Where a sphere stands that has been put on a spawn since the sample before.
    bool IsAtPossibleSpawn(Vec3 position) const {
        return std::ranges::any_of(
            possibleSpawns, [&](Vec3 spawn) { return Math::Distance(position, spawn) <= returnReach; });
    }

    /// Every respawn that the record shows is a death that the game counted; a respawn pressed for right at
    /// the spawn shows only as a return to it.
    void CheckRespawns() const {
        if (race.Respawns < respawns || race.Respawns > respawns + returns) {
            Refuse("Respawns",
                   fmt::format(": {}, but the record shows {} respawns and {} more returns to a spawn",
                               race.Respawns, respawns, returns));
        }
    }

    /// A sphere on the ground rolls: it spins as fast as it goes, but where something carries or throws it,
    /// or for a moment after a knock.
    void CheckRolling() const {
        constexpr auto samplesPerSpin =
            static_cast<std::size_t>(GameRecorder::angularVelocityRezolution / resolution);
        int sliding = 0;
        for (std::size_t spin = 1; spin < record.angularVelocities.size(); ++spin) {
            const std::size_t i = spin * samplesPerSpin;
            if (i + 1 >= positions.size()) break;
            const std::optional<float> share = RollingShare(spin, i);
            sliding = share && *share < leastRollingShare ? sliding + 1 : 0;
            if (sliding < slidingSpins) continue;
            Refuse("RaceData",
                   fmt::format(" slides at {:.1f} s on level {} without the spin of a sphere that rolls",
                               static_cast<float>(i) * interval, course.id));
        }
    }

    /// How much of the sphere's speed at the position sample its spin gives when it rolls; nothing where
    /// the record cannot tell, or where the sphere need not roll.
    std::optional<float> RollingShare(std::size_t spin, std::size_t i) const {
        const Vec3 before = positions[i - 1];
        const Vec3 after = positions[i + 1];
        const float speed = Math::Distance(before, after) / (2.0f * interval);
        if (speed < slowestRolling ||
            std::ranges::any_of(jumps, [&](std::size_t jump) { return jump == i || jump == i + 1; }))
            return std::nullopt;
        const auto isNear = [&](const std::vector<CourseOutline::Mover>& movers) {
            return std::ranges::any_of(movers, [&](const CourseOutline::Mover& mover) {
                return std::min({mover.DistanceTo(before), mover.DistanceTo(positions[i]),
                                 mover.DistanceTo(after)}) < carriedReach;
            });
        };
        if (isNear(course.carriers) || isNear(course.trampolines)) return std::nullopt;
        // Touching the ground, or level for two samples, which no sphere in the air is.
        const Vec3 normal = record.groundNormals.at(spin);
        const bool isTouching = Math::Distance(normal, Dir::up) > levelTolerance;
        const bool isLevel = std::abs(positions[i].y - before.y) < levelTolerance &&
                             std::abs(after.y - positions[i].y) < levelTolerance;
        if (!isTouching && !isLevel) return std::nullopt;
        const Vec3 rolling =
            Math::Cross(record.angularVelocities[spin], Math::Normalized(normal) * sphereRadius);
        return Math::Dot(rolling, Math::Normalized(after - before)) / speed;
    }

    void CheckFinish() const {
        if (nextKey < course.checkpoints.size())
            Refuse("RaceData",
                   fmt::format(" does not pass key {} of level {} in its turn", nextKey + 1, course.id));
        if (nextGate < course.gates.size())
            Refuse("RaceData",
                   fmt::format(" does not pass gate {} of level {} in its turn", nextGate + 1, course.id));
        const Vec3 last = positions.back();
        const float lastSpeed = positions.size() > 1 ? Math::Distance(positions[positions.size() - 2], last) /
                                                           (static_cast<float>(resolution - 1) * step)
                                                     : 0.0f;
        const float reach = sphereRadius + lastSpeed * afterFinish +
                            0.5f * PhysicalSphere::HeaviestPull() * afterFinish * afterFinish;
        if (const float off = course.finishGate.DistanceTo(last); off > reach)
            Refuse("RaceData", fmt::format(" ends {:.1f} units from the finish of level {}", off, course.id));
    }

    const BackendRace& race;
    const GameRecord& record;
    const std::vector<Vec3>& positions;
    std::vector<std::size_t> jumps;  ///< The samples that a respawn or a skip put elsewhere.
    const CourseOutline& course;
    SpeedLimit speeds{course, race.SphereSpeed, positions.front()};
    std::vector<Vec3> possibleSpawns;
    std::vector<int> possibleSpawnpoints{0};  ///< Numbers from 1; 0 before the first.
    std::vector<bool> gatesSeen = std::vector<bool>(course.gates.size());
    std::vector<Touch> touches;
    std::size_t nextKey = 0;
    std::size_t nextGate = 0;
    int respawns = 0;
    int returns = 0;
};

}  // namespace

float FastestStretch(const GameRecord& record) {
    float fastest = 0.0f;
    for (std::size_t i = 1; i < record.positions.size(); ++i)
        fastest = std::max(fastest, Math::Distance(record.positions[i - 1], record.positions[i]));
    return fastest / interval;
}

void Check(const BackendRace& race, const CourseOutline& course) {
    const RaceRules::Reading reading = RaceRules::Read(race);
    if (reading.fault) throw DataError(reading.fault->Describe());
    PathWalk(race, reading.record, course).Walk();
}

}  // namespace Brimo::RaceCheck
