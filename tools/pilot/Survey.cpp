/*
 * Builds the course that the pilot plans on from a route and a live level. The lines of the pieces
 * are first joined into one row of evenly spaced points, each at the height of the sphere's
 * center. Everything else, such as pads, checkpoints, spawners and ferries, is then found in the
 * level and stored by its index in that row. Ferries are special: the level is run for a while to
 * record how their platforms move.
 */
#include "pilot/Survey.h"

#include "engine/Engine.h"
#include "engine/core/DataError.h"
#include "gameplay/objects/Checkpoint.h"
#include "gameplay/objects/CheckpointV2.h"
#include "gameplay/objects/FinishPlatform.h"
#include "gameplay/objects/MovingPlatform.h"
#include "gameplay/objects/ObjectSpawner.h"
#include "gameplay/objects/ProjectileSpawner.h"
#include "gameplay/objects/Trampoline.h"
#include "level/Level.h"

namespace Brimo::Pilot {
namespace {

/// Pieces that end closer together than this are joined.
constexpr float widestJoin = 0.6f;
/// How far from a gap the pilot lands, and waits for a platform.
constexpr float edgeDistance = 1.5f;
/// The course goes on past the finish, so that the pilot need not brake for its end.
constexpr float runOut = 60.0f;
// A trampoline at most this far before the end of its stretch counts as the way on.
constexpr float padToEdge = 8.0f;
// How long the moving platforms are recorded, in level time.
constexpr float watchedSeconds = 240.0f;

using Points = std::vector<Course::Point>;

bool IsFerry(const TrackLine& piece) {
    return piece.className == "LevelMovingPlatform";
}

// The order matters: slippery terrain is ice, although its name may also begin like plain terrain.
// Whatever is not recognized counts as restless.
Ground GroundOf(std::string_view className) {
    if (className.find("Slippery") != std::string_view::npos) return Ground::Ice;
    const bool isPlainTerrain =
        className.starts_with("LevelTerrain") && className.find("Temporary") == std::string_view::npos;
    return isPlainTerrain ? Ground::Firm : Ground::Restless;
}

/// Points evenly spread along a line, from its first on. Each is on the ground of the stretch that it is in.
Points Resample(const Points& line, float step) {
    // The distance left over at a corner carries on into the next stretch, so the spacing does not
    // start afresh there. With a step of 1 and stretches of 2.5 and 2, points fall at 0, 1 and 2
    // on the first and at 0.5 and 1.5 on the second, and then comes the end point. Lengths are
    // level ones, so a purely vertical stretch gets no points of its own.
    Points even;
    float ahead = 0.0f;
    for (std::size_t i = 0; i + 1 < line.size(); ++i) {
        const float length = Math::Length(Flat(line[i + 1].position - line[i].position));
        for (; ahead < length; ahead += step) {
            // Copying the start of the stretch hands on its ground and piece. Append relies on
            // this: marking one point as a gap makes the whole stretch after it a gap.
            Course::Point& point = even.emplace_back(line[i]);
            point.position = Math::Lerp(line[i].position, line[i + 1].position, ahead / length);
            point.halfWidth = Math::Lerp(line[i].halfWidth, line[i + 1].halfWidth, ahead / length);
        }
        ahead -= length;
    }
    even.push_back(line.back());
    return even;
}

// Points are raised by the sphere's radius, so the course is the path of its center. They are
// twice as dense as in the finished course, which LeadAcross allows for.
Points PointsOf(const TrackLine& line, int piece) {
    Points points;
    for (const TrackPoint& point : line.points)
        points.push_back({point.position + point.up * sphereRadius,
                          {},
                          point.width / 2.0f,
                          GroundOf(line.className),
                          piece});
    return Resample(points, spacing / 2.0f);
}

/// The point of a piece that `other` lies over or beside, if there is one.
std::optional<Points::iterator> Overlap(Points::iterator begin, Points::iterator end, Vec3 other) {
    // The nearest point is sought in space, but the overlap is judged from above. A caller that
    // cares about height must check it as well.
    const auto nearest = std::ranges::min_element(
        begin, end, {}, [&](const auto& point) { return Math::Distance(point.position, other); });
    const bool overlaps = Math::Length(Flat(nearest->position - other)) <= nearest->halfWidth + widestJoin;
    return overlaps ? std::optional(nearest) : std::nullopt;
}

/// Resampling may leave a line's last point twice, so being the last is a matter of distance.
bool IsApart(const Course::Point& a, const Course::Point& b) {
    return Math::Distance(a.position, b.position) > spacing / 4.0f;
}

bool IsLevelWith(const Course::Point& a, const Course::Point& b) {
    return std::abs(a.position.y - b.position.y) < widestJoin;
}

/// Whether a piece that begins at `next` lies against the end of the line, if not against its middle.
bool Touches(const Points& line, const Course::Point& next) {
    const Course::Point& end = line.back();
    const Vec3 step = Flat(next.position - end.position);
    // Looks back two points, because the last two may coincide and would give no direction. A line
    // too short for that uses the step itself.
    const Vec3 ahead = line.size() > 2 ? Flat(end.position - line[line.size() - 3].position) : step;
    // The piece may begin a little ahead of the end or well to its side. With half widths of 2 and
    // 1, a beginning 0.3 ahead and 2.5 aside touches, since 2.5 is within their sum of 3.
    return IsLevelWith(end, next) && Math::Dot(step, Math::Normalized(ahead)) < widestJoin &&
           Math::Length(step) < end.halfWidth + next.halfWidth;
}

/// Where a narrow piece meets a wide one off its middle, leads the line on the wide one over to it.
template <class Iterator>
void LeadAcross(Iterator end, Iterator otherEnd, Vec3 meeting) {
    // The iterators run away from the join, so a line that ends there is passed in reverse. The
    // factor of 2 is for the half spacing of these points.
    const int count = std::min<int>(otherEnd - end, 2 * PointsIn(12.0f));
    const Vec3 step = Flat(meeting - end->position);
    for (int i = 0; i < count; ++i) {
        // The full shift applies at the join and fades to none. The half width shrinks by as much
        // as the point moves, so the narrowed strip stays on the piece: 3 wide and shifted by 2
        // leaves 1.
        const float share = Math::SmoothStep(1.0f, 0.0f, static_cast<float>(i) / static_cast<float>(count));
        end[i].position += step * share;
        end[i].halfWidth = std::max(end[i].halfWidth - Math::Length(step) * share, 0.0f);
    }
}

/// A piece may be left, or entered, anywhere along it. What is not rolled over is cut off.
void Append(Points& line, Points piece, bool isFerried) {
    if (!line.empty() && isFerried) {
        line.back().ground = Ground::Ferried;
    } else if (!line.empty()) {
        // Only the last piece on the line is searched for an exit, not the ones before it.
        const auto latest = std::ranges::find(line, line.back().piece, &Course::Point::piece);
        const auto exit = Overlap(latest, line.end(), piece.front().position);
        const auto entrance = Overlap(piece.begin(), piece.end(), line.back().position);
        // The new piece begins beside the middle of the last one, so the rest of the last one is
        // not rolled over.
        if (exit && IsApart(**exit, line.back()) && IsLevelWith(**exit, piece.front())) {
            line.erase(*exit + 1, line.end());
        } else if (entrance && *entrance != piece.begin()) {
            // The line ends beside the middle of the new piece, so what comes before that point is
            // dropped.
            piece.erase(piece.begin(), *entrance);
        } else if (!Touches(line, piece.front())) {
            line.back().ground = Ground::Gap;
        } else if (line.back().halfWidth > piece.front().halfWidth) {
            // The wider of the two has the room to bend, so its line is the one that is moved.
            LeadAcross(line.rbegin(), std::make_reverse_iterator(latest), piece.front().position);
        } else {
            LeadAcross(piece.begin(), piece.end(), line.back().position);
        }
    }
    line.insert(line.end(), piece.begin(), piece.end());
}

class Surveyor {
public:
    Surveyor(const Route& route, Level& level) : route(route), level(level) {}

    // The order matters. Everything needs the points; landings need the gaps that pads have
    // filled; and ferries come after all that is read from the level's objects, because recording
    // them sets the level in motion. The course is moved out, so a surveyor serves once.
    Course Survey(Engine& engine) {
        LayPoints();
        FindPads();
        MarkLandings();
        FindCheckpoints();
        FindSpawnpoints();
        FindObstacles();
        FindSpawners();
        FindFerries(engine);
        PlaceHints();
        return std::move(course);
    }

private:
    void LayPoints() {
        Points line;
        bool isFerried = false;
        for (const TrackLine& piece : route.pieces) {
            // A ferry adds no points but still takes a number, so the piece of a point is an index
            // into both the keys and the route's pieces. FindFerries depends on that.
            if (!IsFerry(piece))
                Append(line, PointsOf(piece, static_cast<int>(course.pieceKeys.size())), isFerried);
            isFerried = IsFerry(piece);
            course.pieceKeys.push_back(piece.key);
        }
        // Nearest searches the course, so the joined points are lent to it until the final ones
        // exist. Their indices match those of the line while its ends are being worked out.
        course.points = line;
        ReachStartAndFinish(line);
        course.points = Resample(line, spacing);
        for (int i = 0; i <= course.Last(); ++i) {
            const Vec3 ahead = course.At(i + 2).position - course.At(i - 2).position;
            course.points[i].right = Math::Normalized(Math::Cross(Dir::up, ahead));
        }
        course.finish = course.Nearest(FinishPosition());
    }

    Vec3 FinishPosition() const { return level.finishPlatform->triggerCollider->WorldBounds().Center(); }

    /// The start and the finish may stand on floors of their own, beyond the ends of the track.
    void ReachStartAndFinish(Points& line) const {
        const Vec3 start = level.GetStartSpawnPoint().position;
        // Cuts off what lies beyond the finish but keeps at least two points, from which the
        // direction onwards is taken.
        line.resize(std::max(course.Nearest(FinishPosition()), 1) + 1);
        // Only a start nearest to the very first point is put before the line; one farther along
        // adds nothing.
        if (course.Nearest(start) == 0) {
            line.insert(line.begin(), line.front());
            line.front().position = start;
        }
        const Vec3 onwards = Math::Normalized(Flat(line.back().position - line[line.size() - 2].position));
        line.back().ground = Ground::Firm;
        line.push_back(line.back());
        line.back().position += onwards * runOut;
    }

    /// Where a collider's box lies across the course; nothing when it is off the track.
    std::optional<Course::Feature> Locate(const Collider& collider) const {
        const Bounds box = collider.LocalBounds();
        const Vec3 center = collider.WorldBounds().Center();
        const int nearest = course.Nearest(center);
        const Course::Point& point = course.At(nearest);
        const Vec3 ahead = Math::Cross(point.right, Dir::up);
        Bounds seen;
        // The corners are measured in the frame of the nearest point: x across the track, y up and
        // z along it. Each bit of the number chooses the low or high side of one axis, so corner 5
        // is high in x and z and low in y.
        for (int corner = 0; corner < 8; ++corner) {
            const Vec3 local = glm::mix(box.min, box.max, Vec3(corner & 1, corner >> 1 & 1, corner >> 2));
            const Vec3 offset = collider.GetTransform().TransformPoint(local) - point.position;
            seen.Include(Vec3(Math::Dot(offset, point.right), offset.y, Math::Dot(offset, ahead)));
        }
        constexpr float headroom = 1.5f;
        // The box must reach the track sideways and come within the headroom in height and along
        // the course.
        if (seen.min.x > point.halfWidth || seen.max.x < -point.halfWidth || seen.min.y > headroom ||
            seen.max.y < -headroom || seen.min.z > headroom || seen.max.z < -headroom) {
            return std::nullopt;
        }
        return Course::Feature{std::max(nearest + PointsIn(seen.min.z), 0),
                               std::min(nearest + PointsIn(seen.max.z), course.Last()), seen.min.x,
                               seen.max.x};
    }

    void FindPads() {
        for (const Ref<Trampoline>& trampoline :
             level.GetGameObject().GetComponentsInChildren<Trampoline>()) {
            const std::optional<Course::Feature> area = Locate(*trampoline->triggerCollider);
            if (!area) continue;
            course.pads.push_back({*area, trampoline->GetTransform().Forward(), trampoline->force});
            // A gap under the pad becomes ground at the pad's height. The height must be set
            // before the ground is changed, after which the point would no longer count as a gap.
            for (int i = area->from; i <= area->to; ++i) {
                Course::Point& point = course.points[i];
                if (point.IsGap())
                    point.position.y = trampoline->GetTransform().GetPosition().y + sphereRadius;
                point.halfWidth = std::max(point.halfWidth, (area->right - area->left) / 2.0f);
                point.ground = Ground::Pad;
            }
        }
    }

    void MarkLandings() {
        // Each turn takes one unbroken stretch of ground, from one gap to the next.
        for (int from = 0, to = 0; from <= course.Last(); from = ++to) {
            if (course.At(from).IsGap()) continue;
            while (to < course.Last() && !course.At(to + 1).IsGap()) ++to;
            // The margin is at most two fifths of the stretch, so a short one keeps a middle to
            // land on: of 11 points at least the three in the middle remain.
            const int margin = std::min(PointsIn(edgeDistance), (to - from) * 2 / 5);
            for (int i = from + margin; i <= to - margin; ++i) course.points[i].isLanding = true;
            // A trampoline near the far edge is the way on, so a flight must not pass it.
            int pad = to;
            while (pad >= from && course.At(pad).ground != Ground::Pad) --pad;
            if (pad < from || to - pad > PointsIn(padToEdge)) continue;
            // A pad at or before the first landing point is left alone, since clearing from there
            // would leave the stretch with no landing at all.
            for (int i = pad; i <= to && pad > from + margin; ++i) course.points[i].isLanding = false;
        }
    }

    void FindCheckpoints() {
        const auto add = [&](const auto& checkpoint) {
            const std::optional<Course::Feature> place = Locate(*checkpoint->triggerCollider);
            const Vec3 position = checkpoint->GetTransform().GetPosition();
            const int nearest = course.Nearest(position);
            // One that hangs over a gap is for the flight to meet.
            if (!place && !course.At(nearest).IsGap()) {
                throw DataError(
                    fmt::format("the checkpoint at ({:.0f}, {:.0f}, {:.0f}) is not on the pilot's route; "
                                "give it a detour",
                                position.x, position.y, position.z));
            }
            // Over a gap there is no track to measure against, so the nearest point and a width of
            // 1 to each side stand in. The two kinds are added one after the other, so the list
            // need not be in course order.
            course.checkpoints.push_back(place.value_or(Course::Feature{nearest, nearest, -1.0f, 1.0f}));
        };
        std::ranges::for_each(level.checkpoints, add);
        std::ranges::for_each(level.checkpointsV2, add);
    }

    void FindSpawnpoints() {
        for (int i = 0; i < level.GetAllSpawnpointsNum(); ++i)
            course.spawnpoints.push_back(course.Nearest(level.GetSpawnPointByIndex(i).position));
        // The level's own order need not follow the course, and Rules searches this list by
        // halving.
        std::ranges::sort(course.spawnpoints);
    }

    void FindSpawners() {
        const auto add = [&](GameObject& portal, GameObject& other) {
            const int a = course.Nearest(portal.GetTransform().GetPosition());
            const int b = course.Nearest(other.GetTransform().GetPosition());
            // Projectiles may fly either way along the course, so the ends are put in order. An
            // object spawner has one portal and covers a single point.
            course.spawners.push_back({std::min(a, b), std::max(a, b)});
        };
        for (const auto& spawner : level.GetGameObject().GetComponentsInChildren<ObjectSpawner>())
            add(*spawner->portal, *spawner->portal);
        for (const auto& spawner : level.GetGameObject().GetComponentsInChildren<ProjectileSpawner>())
            add(*spawner->portalStart, *spawner->portalEnd);
    }

    void FindObstacles() {
        for (const std::string_view tag : {"PushBox", "PushBall"}) {
            for (const Ref<GameObject>& object : GameObject::FindAllWithTag(tag)) {
                if (const auto place = Locate(*object->GetComponent<Collider>()))
                    course.obstacles.push_back(*place);
            }
        }
    }

    // A piece of still ground in the form of a deck, with a single pose. The pose lies a sphere's
    // radius below the course, on the surface itself.
    Deck Bank(int index) const {
        const Course::Point& point = course.At(index);
        const OrientedPoint pose{point.position + Dir::down * sphereRadius,
                                 Math::LookRotation(Math::Cross(point.right, Dir::up))};
        return {{point.halfWidth, edgeDistance + spacing / 2.0f}, {pose}};
    }

    /// The platform whose path is this piece's line.
    Ref<MovingPlatform> PlatformOf(const TrackLine& piece) const {
        // The object and the piece are matched by shape: the sum of the distances from the two
        // ends of the path to the nearest points of the line. The smallest sum wins.
        const auto mismatch = [&](const Ref<MovingPlatform>& platform) {
            float sum = 0.0f;
            for (const Vec3& end : {platform->path.front().position, platform->path.back().position}) {
                const auto distance = [&](const TrackPoint& point) {
                    return Math::Distance(point.position, end);
                };
                sum += distance(std::ranges::min(piece.points, {}, distance));
            }
            return sum;
        };
        return std::ranges::min(level.GetGameObject().GetComponentsInChildren<MovingPlatform>(), {},
                                mismatch);
    }

    void FindFerries(Engine& engine) {
        std::vector<Ref<MovingPlatform>> platforms;
        for (int piece = 0; piece < std::ssize(route.pieces); ++piece) {
            if (!IsFerry(route.pieces[piece])) continue;
            // The ferry has no points, so the far bank is the first point with a higher piece
            // number. Finding it at 0 means that the route begins with the ferry; finding none
            // means that it ends with it.
            const auto beyond =
                std::ranges::find_if(course.points, [&](const auto& point) { return point.piece > piece; });
            int to = static_cast<int>(beyond - course.points.begin());
            if (to == 0 || to > course.Last())
                throw DataError("the route must begin and end on ground that stands still");
            int from = to - 1;
            while (course.At(from).IsGap() && from > 0) --from;
            // Both banks are set back from the edge, so the pilot waits and lands on ground.
            from = std::max(from - PointsIn(edgeDistance), 0);
            to += PointsIn(edgeDistance);

            // Ferries in a row have the same far bank and form one crossing. Each platform goes in
            // before the last deck, so two of them give bank, platform, platform, bank.
            if (course.ferries.empty() || course.ferries.back().to != to)
                course.ferries.push_back({from, to, {Bank(from), Bank(to)}});
            platforms.push_back(PlatformOf(route.pieces[piece]));
            const Vec3 size = platforms.back()->GetComponentInChildren<Collider>()->LocalBounds().Size();
            std::vector<Deck>& decks = course.ferries.back().decks;
            decks.insert(decks.end() - 1, Deck{Vec2(size.x, size.z) / 2.0f, {}});
        }
        if (!platforms.empty()) Watch(platforms, engine);
    }

    void Watch(const std::vector<Ref<MovingPlatform>>& platforms, Engine& engine) {
        level.StartLevel();
        for (float time = 0.0f; time < watchedSeconds; time += Deck::sampleInterval) {
            auto platform = platforms.begin();
            for (Course::Ferry& ferry : course.ferries) {
                // The first and last decks are the banks and stay as they are. The platforms were
                // collected in the same order as the decks between, so one iterator serves all the
                // crossings.
                for (Deck& deck : std::span(ferry.decks).subspan(1, ferry.decks.size() - 2)) {
                    const Rigidbody& body = *(*platform++)->rigidbody;
                    // Taken before the frame runs, so the first pose is the one at the start of
                    // the level.
                    deck.poses.push_back({body.GetPosition(), body.GetRotation()});
                }
            }
            engine.RunFrame(0.1);
        }
    }

    void PlaceHints() {
        for (const Hint& hint : route.hints) {
            std::vector<int> on;
            for (int i = 0; i <= course.finish; ++i) {
                if (course.KeyAt(i) == hint.at) on.push_back(i);
            }
            // A hint that holds only a detour has done its work in the route, and its piece need
            // not have points.
            if (!hint.speed && !hint.side && !hint.wait) continue;
            if (on.empty())
                throw DataError(fmt::format("pilot: '{}' is not a piece of ground on the route", hint.at));
            // Spans from the first to the last point of the piece, including whatever lies between
            // if the route visits it twice.
            course.hints.push_back(
                {.from = on.front(), .to = on.back(), .speed = hint.speed, .side = hint.side});
            // The wait is a hint of its own at a single point, just before the piece begins.
            const int before = std::max(on.front() - PointsIn(edgeDistance), 0);
            if (hint.wait) course.hints.push_back({.from = before, .to = before, .wait = hint.wait});
        }
    }

    const Route& route;
    Level& level;
    Course course;
};

}  // namespace

Course Survey(const Route& route, Level& level, Engine& engine) {
    return Surveyor(route, level).Survey(engine);
}

}  // namespace Brimo::Pilot
