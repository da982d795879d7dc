/*
 * Boils a prepared level down to boxes, points and speeds, and stores them as JSON in a file
 * beside the bundle. `Of` copies the start, the finish and the triggers first, then
 * `MeasureMovers` adds the boxes of whatever can speed a sphere up. Boxes are aligned to the
 * world's axes, and speeds are generous estimates rather than simulated values. On the way back,
 * `Load` parses and verifies one file, and `LoadAll` gathers a folder's files by id and version.
 */
#include "level/files/CourseOutline.h"

#include "engine/core/DataError.h"
#include "engine/core/Json.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Files.h"
#include "gameplay/objects/Checkpoint.h"
#include "gameplay/objects/CheckpointV2.h"
#include "gameplay/objects/Conveyor.h"
#include "gameplay/objects/FinishPlatform.h"
#include "gameplay/objects/MovingObject.h"
#include "gameplay/objects/MovingPlatform.h"
#include "gameplay/objects/ObjectSpawner.h"
#include "gameplay/objects/ProjectileSpawner.h"
#include "gameplay/objects/Spawnpoint.h"
#include "gameplay/objects/Trampoline.h"
#include "level/Level.h"

namespace Brimo {
namespace {

float DistanceToBox(Vec3 point, Vec3 low, Vec3 high) {
    // Clamping gives the box's nearest point. For a box from 0 to 2 on each axis, the point (5, 1,
    // 1) clamps to (2, 1, 1), a distance of 3; a point inside clamps to itself.
    return Math::Distance(point, glm::clamp(point, low, high));
}

/// The box round every solid collider at or under the object.
Bounds SolidBounds(const GameObject& object) {
    Bounds bounds;
    for (const Ref<Collider>& collider : object.GetComponentsInChildren<Collider>(true)) {
        // Triggers are left out because nothing rests on them or is pushed by them. An object with
        // triggers alone yields empty bounds, which callers must test for before using the
        // corners.
        if (!collider->isTrigger) bounds.Include(collider->WorldBounds());
    }
    return bounds;
}

/// The box that a mover's solid parts sweep through as it goes along its path.
Bounds SweptBounds(const MovingObject& mover, const Bounds& own) {
    // Starting from the present box means that a mover without a path still gets the space it
    // fills now.
    Bounds swept = own;
    const auto* platform = dynamic_cast<const MovingPlatform*>(&mover);
    if (!platform) return swept;
    const Vec3 now = platform->GetTransform().GetPosition();
    for (const OrientedPoint& pose : platform->path) {
        // The box is shifted by how far each pose lies from the present position. Turning along
        // the path is not covered here; `MeasureMovers` allows for it in height.
        const Vec3 offset = pose.position - now;
        swept.Include(Bounds{own.min + offset, own.max + offset});
    }
    return swept;
}

CourseOutline::Mover MoverOf(const Bounds& bounds, float speed) {
    // A belt may run backwards with a negative speed; what counts is how fast it carries.
    return {.low = bounds.min, .high = bounds.max, .speed = std::abs(speed)};
}

/// A heavy body that hits a sphere at some speed may send it off at up to twice that speed besides its own.
constexpr float knockFactor = 2.0f;

/// The obstacles that fly or fall, which knock a sphere as the belts carry it: where they go, and at what
/// speed.
void MeasureKnocks(const GameObject& root, const Bounds& solid, CourseOutline& outline) {
    for (const Ref<ProjectileSpawner>& spawner : root.GetComponentsInChildren<ProjectileSpawner>(true)) {
        // The flight is measured between the two portals, so a spawner lacking either has no box.
        if (!spawner->portalStart || !spawner->portalEnd) continue;
        Bounds flight;
        flight.Include(spawner->portalStart->GetTransform().GetPosition());
        flight.Include(spawner->portalEnd->GetTransform().GetPosition());
        // The portals mark the projectile's centre, so the box grows by half its size on every
        // side.
        const float size = spawner->projectileSize / 2.0f;
        outline.carriers.push_back(
            MoverOf({flight.min - size, flight.max + size}, knockFactor * spawner->projectileSpeed));
    }
    for (const Ref<ObjectSpawner>& spawner : root.GetComponentsInChildren<ObjectSpawner>(true)) {
        const Vec3 from = spawner->GetTransform().GetPosition();
        // The drop goes down to the level's lowest solid point. It is 0 when the level has no
        // solid part or the spawner is below them all.
        const float drop = std::max(0.0f, from.y - (solid.IsEmpty() ? from.y : solid.min.y));
        // Time to fall from rest: with a gravity of 10, a drop of 20 takes 2 seconds.
        const float fall = std::sqrt(2.0f * drop / Physics::standardGravity);
        // The objects may leave in any direction, so the sideways reach is the spawning speed over
        // the whole fall, plus the length of the object's size.
        const float reach = Math::Length(spawner->objectSize) + spawner->spawningSpeed * fall;
        const Bounds path{{from.x - reach, from.y - drop, from.z - reach},
                          {from.x + reach, from.y + reach, from.z + reach}};
        // Adds the speeds as if both pointed the same way. Spawned at 3 and falling for 2 seconds
        // under a gravity of 10, an object counts as 23, and 46 after the knock factor.
        const float speed = spawner->spawningSpeed + Physics::standardGravity * fall;
        outline.carriers.push_back(MoverOf(path, knockFactor * speed));
    }
}

/// What the level's moving parts add to what a sphere can do by itself.
void MeasureMovers(const Level& level, CourseOutline& outline) {
    const GameObject& root = level.GetGameObject();
    const Bounds solid = SolidBounds(root);
    // Without solid parts the start's height stands in, so `outline.start` must be set before this
    // runs.
    outline.highest = solid.IsEmpty() ? outline.start.y : solid.max.y;
    for (const Ref<MovingObject>& mover : root.GetComponentsInChildren<MovingObject>(true)) {
        const Bounds own = SolidBounds(mover->GetGameObject());
        if (own.IsEmpty()) continue;
        const Bounds swept = SweptBounds(*mover, own);
        // A sphere on the far end of a platform that turns is carried, and lifted, by the whole of its
        // length.
        const float reach = Math::Length(own.Size());
        outline.highest = std::max(outline.highest, swept.max.y + reach / 2.0f);
        // The same reach goes to the mover, since the far end of a turning body moves fastest.
        outline.carriers.push_back(MoverOf(swept, mover->FastestCarry(reach)));
    }
    for (const Ref<Conveyor>& belt : root.GetComponentsInChildren<Conveyor>(true)) {
        const Bounds own = SolidBounds(belt->GetGameObject());
        if (!own.IsEmpty()) outline.carriers.push_back(MoverOf(own, belt->speed));
    }
    MeasureKnocks(root, solid, outline);
    for (const Ref<Trampoline>& trampoline : root.GetComponentsInChildren<Trampoline>(true)) {
        Bounds reach = SolidBounds(trampoline->GetGameObject());
        // The trigger belongs to the box as well, so a trampoline without solid parts is still
        // listed.
        if (trampoline->triggerCollider) reach.Include(trampoline->triggerCollider->WorldBounds());
        if (!reach.IsEmpty()) outline.trampolines.push_back(MoverOf(reach, trampoline->force));
    }
}

}  // namespace

CourseOutline::Mark CourseOutline::Mark::Of(const Collider& trigger, std::optional<Vec3> spawn) {
    const Bounds bounds = trigger.WorldBounds();
    return {.low = bounds.min, .high = bounds.max, .spawn = spawn};
}

float CourseOutline::Mark::DistanceTo(Vec3 point) const {
    return DistanceToBox(point, low, high);
}

float CourseOutline::Mover::DistanceTo(Vec3 point) const {
    return DistanceToBox(point, low, high);
}

CourseOutline CourseOutline::Of(const Level& level, int version) {
    const Vec3 finish = level.GetFinishPoint().position;
    // The gate begins as a box of no size at the finish point, so distances to it are distances to
    // that point until a trigger replaces it below.
    CourseOutline outline{.id = level.id,
                          .version = version,
                          .start = level.GetStartSpawnPoint().position,
                          .finish = finish,
                          .finishGate = {.low = finish, .high = finish}};
    for (const Ref<Checkpoint>& key : level.checkpoints)
        outline.checkpoints.push_back(Mark::Of(*key->triggerCollider));
    for (const Ref<CheckpointV2>& gate : level.checkpointsV2) {
        outline.gates.push_back(
            Mark::Of(*gate->triggerCollider,
                     gate->isSpawnpoint ? std::optional(gate->spawnpoint.position) : std::nullopt));
    }
    for (const Ref<Spawnpoint>& point : level.spawnpoints)
        outline.spawnpoints.push_back(Mark::Of(*point->triggerCollider, point->spawnPoint.position));
    if (level.finishPlatform && level.finishPlatform->triggerCollider)
        outline.finishGate = Mark::Of(*level.finishPlatform->triggerCollider);
    // Comes last because it reads `outline.start`.
    MeasureMovers(level, outline);
    return outline;
}

std::filesystem::path CourseOutline::FileOf(const std::filesystem::path& bundleFile) {
    std::filesystem::path file = bundleFile;
    // Appends to the whole name instead of replacing its extension: `a.bundle` becomes
    // `a.bundle.course`.
    return file += extension;
}

CourseOutline CourseOutline::Load(const std::filesystem::path& file) {
    const std::optional<std::string> text = Files::Read(file);
    if (!text) throw DataError(fmt::format("{} cannot be read: {}", file.string(), Files::LastError()));
    try {
        CourseOutline outline = Json::FromText<CourseOutline>(*text);
        outline.Verify();
        return outline;
    } catch (const DataError& error) {
        // Errors from parsing and from `Verify` know nothing of the file, so its name is put in
        // front here.
        throw DataError(fmt::format("{}: {}", file.string(), error.what()));
    }
}

void CourseOutline::Verify() const {
    for (std::size_t i = 0; i < spawnpoints.size(); ++i) {
        // `spawn` is optional because checkpoints and plain gates have none, so parsing alone does
        // not insist on it for spawnpoints.
        if (!spawnpoints[i].spawn)
            throw DataError(fmt::format("spawnpoint {} puts the sphere nowhere", i + 1));
    }
}

CourseOutline::Catalogue CourseOutline::LoadAll(const std::filesystem::path& folder) {
    Catalogue outlines;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.path().extension() != extension) continue;
        CourseOutline outline = Load(entry.path());
        // The id and version come from the contents, not the file name. If two files share both,
        // the one visited later replaces the other.
        outlines.insert_or_assign({outline.id, outline.version}, std::move(outline));
    }
    // A folder that cannot be opened gives an iterator already at its end, so the loop is skipped
    // and the error surfaces here instead of as an empty catalogue.
    if (error) throw DataError(fmt::format("{} cannot be read: {}", folder.string(), error.message()));
    return outlines;
}

void CourseOutline::Write(const std::filesystem::path& bundleFile) const {
    const std::filesystem::path file = FileOf(bundleFile);
    if (!Files::Write(file, Json::ToText(*this), Files::Access::Everyone))
        throw DataError("cannot write " + file.string() + ": " + Files::LastError());
}

}  // namespace Brimo
