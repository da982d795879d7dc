/*
 * Checks a level against the map's rules and describes each breach in a sentence; an empty list
 * means that none was found. The layout and the times of a run are checked separately. The layout
 * checks share one list, to which each appends, and work on point indices along the course. They
 * rely on the spawnpoints being sorted.
 */
#include "pilot/Rules.h"

#include <fmt/format.h>

#include "economy/EconomyConfig.h"
#include "engine/physics/Physics.h"

namespace Brimo::Pilot::Rules {
namespace {

constexpr float farthestCheckpoint = 20.0f;  ///< After its spawnpoint.
// Rise per unit of distance along the course.
constexpr float steepestSpawnpoint = 0.05f;
constexpr int longestStretchMs = 15'000;

struct Seconds {
    int least;
    int most;
};

// In seconds, both ends allowed, by the index of the level's arena.
constexpr std::array<Seconds, EconomyConfig::levelsPerArena.size()> runTimes{
    {{15, 30}, {25, 40}, {35, 55}, {45, 70}, {60, 90}}};

// How a sphere leaves the track by mistake, and the longest drop that it survives.
constexpr std::array forwardSpeeds{0.0f, 4.0f, 8.0f, 12.0f, 16.0f};
// There is no zero, since the sign also chooses the edge over which the sphere leaves.
constexpr std::array sidewaysSpeeds{-6.0f, -3.0f, -1.0f, 1.0f, 3.0f, 6.0f};
constexpr float longestDrop = 25.0f;
constexpr float shortestDrop = 3.0f;

/// The latest spawnpoint at or before a place; 0, the start, when there is none.
int RespawnPlace(const Course& course, int place) {
    // With spawnpoints at 40 and 90, place 60 gives 40, place 90 gives 90 itself and place 30
    // gives 0.
    const auto next = std::ranges::upper_bound(course.spawnpoints, place);
    return next == course.spawnpoints.begin() ? 0 : *std::prev(next);
}

// Both ends count, so a feature that merely touches the stretch is in the way.
bool IsSafe(const Course& course, int from, int to) {
    const auto isInTheWay = [&](const Course::Feature& feature) {
        return feature.to >= from && feature.from <= to;
    };
    for (int i = from; i <= to; ++i) {
        if (course.At(i).ground != Ground::Firm) return false;
    }
    return std::ranges::none_of(course.obstacles, isInTheWay) &&
           std::ranges::none_of(course.spawners, isInTheWay);
}

void CheckCheckpoints(const Course& course, std::vector<std::string>& broken) {
    for (const Course::Feature& checkpoint : course.checkpoints) {
        const int place = (checkpoint.from + checkpoint.to) / 2;
        const int spawnpoint = RespawnPlace(course, place);
        // Only the first fault that applies is reported. A spawnpoint of 0 means that there is
        // only the start behind the checkpoint.
        const char* const fault =
            spawnpoint == 0                                     ? "comes before the first spawnpoint"
            : place - spawnpoint > PointsIn(farthestCheckpoint) ? "is too far from its spawnpoint"
            : !IsSafe(course, spawnpoint, place)                ? "has a hazard between it and its spawnpoint"
                                                                : nullptr;
        if (fault) broken.push_back(fmt::format("the checkpoint on '{}' {}", course.KeyAt(place), fault));
    }
}

void CheckSpawnpoints(const Course& course, std::vector<std::string>& broken) {
    for (const int place : course.spawnpoints) {
        // The two neighbours are two spacings apart, hence the factor of 2 in the limit: over a
        // distance of 1 the height may change by 0.05.
        const float rise = course.At(place + 1).position.y - course.At(place - 1).position.y;
        if (course.At(place).ground != Ground::Firm || std::abs(rise) > steepestSpawnpoint * 2.0f * spacing)
            broken.push_back(
                fmt::format("the spawnpoint on '{}' is not on firm, level ground", course.KeyAt(place)));
    }
}

/// Whether a sphere that leaves the track at one place can come down at the other.
bool CanFall(const Course::Point& from, const Course::Point& to) {
    const float drop = from.position.y - to.position.y;
    if (to.IsGap() || drop < shortestDrop || drop > longestDrop) return false;
    // The time of a free fall without any upward speed. If gravity were 10, a drop of 20 would
    // take 2 seconds, and a forward speed of 8 would carry the sphere 16 ahead.
    const float seconds = std::sqrt(2.0f * drop / -Physics::Gravity().y);
    const Vec3 ahead = Math::Cross(from.right, Dir::up);
    for (const float sideways : sidewaysSpeeds) {
        const Vec3 edge = from.position + from.right * std::copysign(from.halfWidth, sideways);
        for (const float forward : forwardSpeeds) {
            const Vec3 landing = edge + (from.right * sideways + ahead * forward) * seconds;
            // Height is settled by the drop, so only the level distance counts here. The target is
            // taken as a disc as wide as the track.
            if (Math::Length(Flat(landing - to.position)) < to.halfWidth) return true;
        }
    }
    return false;
}

/// A fall must not carry the sphere past a checkpoint, nor back behind a spawnpoint, which it would then
/// touch.
void CheckFalls(const Course& course, std::vector<std::string>& broken) {
    constexpr int stride = PointsIn(2.0f);
    // Places nearer to each other than this along the course are not compared.
    constexpr int shortestWay = PointsIn(80.0f);
    for (int from = 0; from <= course.finish; from += stride) {
        for (int to = 0; to <= course.finish; to += stride) {
            if (std::abs(to - from) < shortestWay || !CanFall(course.At(from), course.At(to))) continue;
            // The checkpoint must lie wholly between the two places, so this can hold only for a
            // fall that leads forwards.
            const auto isPassed = [&](const Course::Feature& checkpoint) {
                return from < checkpoint.from && checkpoint.to < to;
            };
            // The spawnpoint before the latest one. With spawnpoints at 400 and 900, a fall from
            // 1000 gives 400: landing at 500 is allowed, landing at 300 is not. With fewer than
            // two behind the sphere it is 0, and nothing lies behind that.
            const int earlier = RespawnPlace(course, RespawnPlace(course, from) - 1);
            const char* const fault = std::ranges::any_of(course.checkpoints, isPassed)
                                          ? "beyond a checkpoint"
                                      : earlier > to ? "behind an earlier spawnpoint"
                                                     : nullptr;
            if (!fault) continue;
            std::string text = fmt::format("a fall from '{}' can land on '{}', {}", course.KeyAt(from),
                                           course.KeyAt(to), fault);
            // Many pairs of points lie on the same two pieces and give the same sentence, which is
            // wanted once.
            if (std::ranges::find(broken, text) == broken.end()) broken.push_back(std::move(text));
        }
    }
}

}  // namespace

std::vector<std::string> BrokenByCourse(const Course& course) {
    std::vector<std::string> broken;
    CheckCheckpoints(course, broken);
    CheckSpawnpoints(course, broken);
    CheckFalls(course, broken);
    return broken;
}

std::vector<std::string> BrokenByRun(int levelID, const Outcome& run) {
    std::vector<std::string> broken;
    std::vector<int> marks = run.spawnpointTimesMs;
    marks.push_back(run.timeMs);
    // The first stretch begins at time 0 and the last ends at the finish. Marks of 9000, 26000 and
    // 40000 give one sentence: stretch 2 of 3 takes 17.0 s.
    for (int previous = 0, stretch = 1; const int mark : marks) {
        if (mark - previous > longestStretchMs)
            broken.push_back(fmt::format("stretch {} of {} takes {:.1f} s without a spawnpoint", stretch,
                                         marks.size(), (mark - previous) / 1000.0));
        previous = mark;
        ++stretch;
    }

    const int arena = EconomyConfig::GetArenaIndexForLevel(levelID);
    // Without an arena there are no run times to compare with, but the stretches have been
    // checked.
    if (arena < 0) return broken;
    const auto [least, most] = runTimes[arena];
    if (run.timeMs < least * 1000 || run.timeMs > most * 1000)
        broken.push_back(fmt::format("the run takes {:.1f} s, but those of its arena take {} to {}",
                                     run.timeMs / 1000.0, least, most));
    return broken;
}

}  // namespace Brimo::Pilot::Rules
