/*
 * Works out a line along the course and a speed for each of its points. First every point gets a
 * room, the sideways range that obstacles, pads, checkpoints and adjustments leave it; the line is
 * then relaxed within those rooms. Speeds are chosen afterwards from the line's bends and slopes,
 * going backwards from the finish so that braking and landings can be judged by what follows.
 * `Fly` simulates flights, both for choosing take-off speeds here and for steering in the air.
 */
#include "pilot/Plan.h"

#include "engine/physics/Physics.h"
#include "foundation/GameConfig.h"

namespace Brimo::Pilot {
namespace {

// The accelerations that the pilot counts on. They leave its finger plenty in hand, as a player's must.
constexpr float firmGrip = 11.0f;
constexpr float narrowGrip = 7.0f;
constexpr float iceGrip = 4.5f;
constexpr float airGrip = 1.5f;
/// Gravity and the sphere's own downforce.
constexpr float groundPull = 29.0f;
/// The last bit of the top speed takes too long to reach.
constexpr float cruiseShare = 0.95f;
constexpr float slowest = 2.5f;

/// How near the sphere's centre may come to an edge, and to an obstacle.
constexpr float edgeClearance = 0.6f;
constexpr float obstacleClearance = 0.85f;
/// The share of the track's width that it uses to straighten a bend.
constexpr float cornerCutting = 0.4f;

/// How far to the right of the middle the line may run.
struct Room {
    float left;
    float right;

    bool operator==(const Room&) const = default;
    // The result lies inside `other` even when the two do not overlap: {3, 4} within {-1, 1}
    // becomes {1, 1}. So the room applied last wins.
    Room Within(Room other) const {
        return {Math::Clamp(left, other.left, other.right), Math::Clamp(right, other.left, other.right)};
    }
};

float FullRoom(const Course::Point& point) {
    return std::max(point.halfWidth - edgeClearance, 0.0f);
}

/// The opening between the obstacles that is nearest to `wanted`; nothing when they have to be pushed aside.
std::optional<Room> FindOpening(std::vector<Room> blocked, float room, float wanted) {
    // Sweeps from left to right, and the empty block added at the right edge closes the last
    // opening. With a room of 1.4 and one block from -0.5 to 2, the only opening is -1.4 to -0.5.
    std::ranges::sort(blocked, {}, &Room::left);
    blocked.push_back({room, room});
    std::optional<Room> best;
    const auto detour = [&](Room opening) {
        return std::abs(Math::Clamp(wanted, opening.left, opening.right) - wanted);
    };
    float left = -room;
    for (const Room& block : blocked) {
        const Room opening{left, std::min(block.left, room)};
        if (opening.left <= opening.right && (!best || detour(opening) < detour(*best))) best = opening;
        // The maximum matters when one block lies inside another: the sweep must not step back to
        // the shorter one's end.
        left = std::max(left, block.right);
    }
    return best;
}

void AvoidObstacles(const Course& course, std::vector<Room>& rooms) {
    constexpr int reach = PointsIn(1.0f);
    // The middle of the last opening taken, carried from point to point so that the line stays on
    // the same side of neighbouring obstacles. It fades by 5% a point once they are past, to about
    // half after 14.
    float side = 0.0f;
    for (int i = 0; i <= course.Last(); ++i) {
        std::vector<Room> blocked;
        for (const Course::Feature& obstacle : course.obstacles) {
            if (i >= obstacle.from - reach && i <= obstacle.to + reach)
                blocked.push_back({obstacle.left - obstacleClearance, obstacle.right + obstacleClearance});
        }
        if (blocked.empty()) {
            side *= 0.95f;
        } else if (const auto opening = FindOpening(std::move(blocked), FullRoom(course.At(i)), side)) {
            rooms[i] = *opening;
            side = (opening->left + opening->right) / 2.0f;
        }
    }
}

void AimAt(const Course::Feature& target, std::vector<Room>& rooms) {
    const float middle = (target.left + target.right) / 2.0f;
    // Keeps a unit away from both ends of the target: one from -2.5 to 2.5 leaves -1.5 to 1.5.
    // Targets up to two units wide are taken right in the middle.
    const float slack = std::max((target.right - target.left) / 2.0f - 1.0f, 0.0f);
    for (int i = target.from; i <= target.to; ++i)
        rooms[i] = rooms[i].Within({middle - slack, middle + slack});
}

/// Each room held within those near it, so that a pass that skips points cannot skip a narrow place.
std::vector<Room> Narrowest(const std::vector<Room>& rooms, int reach) {
    std::vector<Room> narrowed = rooms;
    for (int i = 0; i < std::ssize(rooms); ++i) {
        // Goes from the farthest neighbours inwards to the point itself, so that its own room has
        // the last word and the result cannot leave it.
        for (int distance = reach; distance >= 0; --distance) {
            for (const int other : {i - distance, i + distance}) {
                if (other >= 0 && other < std::ssize(rooms)) narrowed[i] = narrowed[i].Within(rooms[other]);
            }
        }
    }
    return narrowed;
}

/// Lets the line swing out in good time wherever it has been sent beyond its usual room.
void MakeWay(const Course& course, const std::vector<Room>& usual, std::vector<Room>& rooms) {
    constexpr int reach = PointsIn(20.0f);
    // Comparing with a copy keeps the widening from spreading: a room widened here must not count
    // as one that was sent elsewhere.
    const std::vector<Room> asked = rooms;
    for (int i = 0; i <= course.Last(); ++i) {
        if (asked[i] == usual[i]) continue;
        for (int near = std::max(i - reach, 0); near <= std::min(i + reach, course.Last()); ++near) {
            if (asked[near] != usual[near] || course.At(near).IsGap()) continue;
            const float most = FullRoom(course.At(near));
            // Widens just as far as the near edge of the room asked for. A usual room of {-0.5,
            // 0.5} near one of {1, 1.4} becomes {-0.5, 1}, if the track is wide enough.
            rooms[near] =
                Room{std::min(rooms[near].left, asked[i].right), std::max(rooms[near].right, asked[i].left)}
                    .Within({-most, most});
        }
    }
}

std::vector<Room> RoomsOf(const Course& course, std::span<const Adjustment> adjustments) {
    constexpr float roomInAir = 5.0f;
    std::vector<Room> rooms;
    for (const Course::Point& point : course.points) {
        const float room = point.IsGap() ? roomInAir : FullRoom(point) * cornerCutting;
        rooms.push_back({-room, room});
    }
    // The order below sets precedence, since later steps override earlier ones: checkpoints beat
    // the sides given by adjustments, which beat obstacles. `MakeWay` has to come last, as it
    // looks for all that differs from `usual`.
    const std::vector<Room> usual = rooms;
    AvoidObstacles(course, rooms);
    for (const Course::Pad& pad : course.pads) AimAt(pad.area, rooms);
    for (const Adjustment& adjustment : adjustments) {
        for (int i = adjustment.from; adjustment.side && i <= adjustment.to; ++i) {
            const float side = Math::Clamp(*adjustment.side, -FullRoom(course.At(i)), FullRoom(course.At(i)));
            if (!course.At(i).IsGap()) rooms[i] = {side, side};
        }
    }
    for (const Course::Feature& checkpoint : course.checkpoints) AimAt(checkpoint, rooms);
    for (const Course::Ferry& ferry : course.ferries) rooms[ferry.from] = rooms[ferry.to] = {0.0f, 0.0f};
    AimAt({course.finish, course.finish, -2.5f, 2.5f}, rooms);
    MakeWay(course, usual, rooms);
    return rooms;
}

}  // namespace

Plan::Plan(const Course& course, float topSpeed, std::span<const Adjustment> found)
    : course(course), topSpeed(topSpeed), adjustments(course.hints) {
    // Found adjustments follow the hints, so where both give a side or a speed for a point, the
    // found one holds.
    adjustments.insert(adjustments.end(), found.begin(), found.end());
    // The stops point into the given course's ferries, so that course must outlive the plan.
    for (const Course::Ferry& ferry : course.ferries) stops.push_back({ferry.from, 0.0f, &ferry});
    for (const Adjustment& adjustment : adjustments) {
        if (adjustment.wait) stops.push_back({adjustment.from, *adjustment.wait});
    }
    std::ranges::stable_sort(stops, {}, &Stop::at);
    // The line must be laid before speeds are chosen, and the stops be complete, since their
    // points get speed zero.
    LayLine();
    ChooseSpeeds();
}

// Relaxes the line like a springy rod held within its room, from long bends down to short ones.
void Plan::LayLine() {
    constexpr int passes = 60;
    const std::vector<Room> rooms = RoomsOf(course, adjustments);
    for (const Course::Point& point : course.points) line.push_back(point.position);
    for (const int stride : {8, 4, 2, 1}) {
        // A long stride looks past the points between, so the bounds take in the rooms up to half
        // a stride away.
        const std::vector<Room> bounds = Narrowest(rooms, stride / 2);
        for (int pass = 0; pass < passes; ++pass) {
            // Points are moved in place, so each already sees the new positions of those before it
            // in the same pass.
            for (int i = 0; i <= course.Last(); ++i) {
                const Course::Point& point = course.At(i);
                const Vec3 near = PositionAt(i - stride) + PositionAt(i + stride);
                // With `near`, this gives the position that bends a rod least: on a straight line,
                // where both sums are twice the point, (8 - 2) / 6 leaves it where it is.
                const Vec3 far = PositionAt(i - 2 * stride) + PositionAt(i + 2 * stride);
                // Flight is straight.
                const Vec3 relaxed = point.IsGap() && stride <= 2 ? near / 2.0f : (4.0f * near - far) / 6.0f;
                const float side = Math::Dot(relaxed - point.position, point.right);
                // Only the sideways part is kept, so points neither bunch up along the track nor
                // change height.
                line[i] = point.position + point.right * Math::Clamp(side, bounds[i].left, bounds[i].right);
            }
        }
    }
}

Vec3 Plan::DirectionAt(int index) const {
    return Math::Normalized(Flat(PositionAt(index + 1) - PositionAt(index - 1)));
}

// The change of direction per unit of length, pointing to the inside of the bend. Its size is one
// over the radius: about 0.1 for a radius of 10. Near the ends the index is moved inwards, to have
// three points on both sides.
Vec3 Plan::BendAt(int index) const {
    constexpr int reach = 3;
    index = Math::Clamp(index, reach, course.Last() - reach);
    const Vec3 before = Flat(PositionAt(index) - PositionAt(index - reach));
    const Vec3 after = Flat(PositionAt(index + reach) - PositionAt(index));
    const float length = std::max((Math::Length(before) + Math::Length(after)) / 2.0f, spacing);
    return (Math::Normalized(after) - Math::Normalized(before)) / length;
}

float Plan::SlopeAt(int index) const {
    return (PositionAt(index).y - PositionAt(index - 1).y) / spacing;
}

float Plan::SpeedLimitAt(int index) const {
    const Course::Point& point = course.At(index);
    const float roominess = Math::InverseLerp(0.5f, 2.0f, point.halfWidth);
    const float grip = point.ground == Ground::Ice ? iceGrip : Math::Lerp(narrowGrip, firmGrip, roominess);
    // Going round a bend takes speed squared times its curvature. With a grip of 11 and a radius
    // of 10, that allows about 10.5.
    const float byBend = std::sqrt(grip / std::max(Math::Length(BendAt(index)), 1e-4f));
    const float byWidth = 5.0f + 8.0f * point.halfWidth;
    const float limit = topSpeed * cruiseShare;
    return point.IsGap() || point.ground == Ground::Pad
               ? limit
               : Math::Clamp(std::min(byBend, byWidth), slowest, limit);
}

float Plan::BrakingAt(int index) const {
    const float grip = course.At(index).ground == Ground::Ice ? iceGrip : firmGrip;
    // Climbing helps to brake and descending hinders it. On firm ground, a slope of -0.5 leaves 11
    // - 7.25 = 3.75; steeper descents still count on a quarter of the grip.
    return std::max(grip + 0.5f * groundPull * SlopeAt(index), 0.25f * grip);
}

// Steps a flight through time with gravity and drag until it meets the ground. `place` is a
// fractional point index, `speed` runs along the course and `rise` upwards. Gives nothing if the
// sphere hits the far edge of a gap or is still in the air after six seconds.
std::optional<Plan::Landing> Plan::Fly(float place, float height, float speed, float rise) const {
    constexpr float step = 0.02f;
    constexpr float longestFlight = 6.0f;
    constexpr float highestKerb = 0.15f;
    const float gravity = Physics::Gravity().y;
    const int start = static_cast<int>(place);
    for (float time = step; time < longestFlight; time += step) {
        speed *= 1.0f - GameConfig::BALL_DRAG * step;
        rise += (gravity - GameConfig::BALL_DRAG * rise) * step;
        const bool wasOverGap = course.At(Math::RoundToInt(place)).IsGap();
        const float previousHeight = std::exchange(height, height + rise * step);
        place += speed * step / spacing;

        const int index = std::min(Math::RoundToInt(place), course.Last());
        const float ground = course.At(index).position.y;
        // While it still rises near its start, the sphere may be level with the ground that it is
        // leaving; that is no landing.
        if (course.At(index).IsGap() || height > ground || (index <= start + 1 && rise > 0.0f)) continue;
        // Coming out of a gap too low means hitting its edge. For ground at height 2, a previous
        // height of 1.8 fails and 1.9 lands.
        if (wasOverGap && previousHeight < ground - highestKerb) return std::nullopt;
        return Landing{index, time};
    }
    return std::nullopt;
}

bool Plan::TakesOff(int index, float speed) const {
    constexpr int reach = 2;
    // How fast the slope falls off, per unit of length. If it drops by 0.25 within one unit, the
    // sphere leaves the ground above about 10.8, where the pull can no longer bend its path
    // enough.
    const float crest = course.At(index + reach).IsGap()
                            ? 0.0f
                            : (SlopeAt(index) - SlopeAt(index + reach)) / (reach * spacing);
    // Ferried gaps do not count, because they are ridden across rather than jumped.
    return course.At(index).ground == Ground::Pad || course.At(index + 1).ground == Ground::Gap ||
           speed * speed * crest > groundPull;
}

// Tries speeds from `limit` downwards and simulates the flight of each. It compares landings with
// the speeds planned there, so those further along must have been chosen already.
float Plan::TakeOffSpeed(int index, float limit) const {
    constexpr float step = 0.25f;
    /// Kept in hand at both ends of the range of speeds that work.
    constexpr float margin = 0.75f;
    const auto pad = std::ranges::find_if(
        course.pads, [&](const auto& p) { return index >= p.area.from && index <= p.area.to; });
    const Vec3 start = PositionAt(index);
    const Vec3 ahead = DirectionAt(index - 1);

    std::optional<float> slowestAcross, fastestGood;
    for (float speed = limit; speed >= slowest; speed -= step) {
        // Slow enough to stay on the ground, so no flight has to be planned.
        if (!TakesOff(index, speed)) return speed;
        Vec3 velocity = (ahead + Dir::up * (pad == course.pads.end() ? SlopeAt(index) : 0.0f)) * speed;
        // The pad replaces the part of the velocity along its direction with its own force and
        // keeps the rest.
        if (pad != course.pads.end())
            velocity = Math::ProjectOnPlane(velocity, pad->direction) + pad->direction * pad->force;
        const float onwards = Math::Dot(velocity, ahead);
        const std::optional<Landing> landing = Fly(static_cast<float>(index), start.y, onwards, velocity.y);
        if (!landing || !course.At(landing->at).isLanding) continue;
        // Overwritten by each slower speed that lands, so it ends as the slowest, while
        // `fastestGood` keeps the first one found.
        slowestAcross = speed;

        // The speed that steering can shed in the air: 3 for a flight of two seconds. The sideways
        // distance it can cover is half of that times the duration, also 3.
        const float steered = airGrip * landing->seconds;
        const float drift = Math::Length(Math::ProjectOnPlane(Flat(PositionAt(landing->at) - start), ahead));
        const bool isGood =
            onwards - steered <= SpeedAt(landing->at) + 1.0f &&
            drift <= FullRoom(course.At(landing->at)) * 0.5f + steered * landing->seconds / 2.0f + 0.1f;
        if (isGood && !fastestGood) fastestGood = speed;
    }
    if (!slowestAcross) return limit;
    const float fastest = fastestGood.value_or(*slowestAcross);
    // Keeps 0.75 below the fastest good speed, but the margin above the slowest counts for more:
    // with 10 and 9 it gives 9.75, not 9.25. No margin is needed at the top when even the limit is
    // good.
    return fastest == limit ? limit : std::min(std::max(fastest - margin, *slowestAcross + margin), limit);
}

void Plan::ChooseSpeeds() {
    // Points after the finish keep the top speed, so the sphere does not brake for the end of the
    // course.
    speeds.assign(course.points.size(), topSpeed);
    for (int i = course.finish; i >= 0; --i) {
        const Ground ground = course.At(i).ground;
        float boldness = 1.0f;
        std::optional<float> given;
        for (const Adjustment& adjustment : adjustments) {
            if (i < adjustment.from || i > adjustment.to) continue;
            // Overlapping adjustments multiply their boldness, whereas the last given speed
            // replaces the others. The boldness applies to a given speed too.
            boldness *= adjustment.boldness;
            if (adjustment.speed) given = adjustment.speed;
        }

        float speed = SpeedLimitAt(i);
        const bool isRollingOn = ground != Ground::Pad && !course.At(i).IsGap() && !course.At(i + 1).IsGap();
        if (!given && !course.At(i).IsGap() && TakesOff(i, speed)) speed = TakeOffSpeed(i, speed);
        speed = std::max(given.value_or(speed) * boldness, 1.0f);
        // The highest speed from which braking over one spacing still reaches the next point's
        // speed: for 5 ahead and a braking of 11, the root of 25 + 11, which is 6. Pads, gaps and
        // the last point before a gap are left out, as their speed is that of a take-off or
        // flight.
        if (isRollingOn)
            speed =
                std::min(speed, std::sqrt(SpeedAt(i + 1) * SpeedAt(i + 1) + 2.0f * BrakingAt(i) * spacing));
        // Set after everything else, so that no adjustment can undo a stop. The points before it
        // then slow down through the braking rule.
        speeds[i] = std::ranges::count(stops, i, &Stop::at) > 0 ? 0.0f : speed;
    }
    // In a gap there is nothing to push against: it is crossed at the speed of the take-off.
    for (int i = 1; i <= course.Last(); ++i) {
        if (course.At(i).IsGap()) speeds[i] = speeds[i - 1];
    }
}

}  // namespace Brimo::Pilot
