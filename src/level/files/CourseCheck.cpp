/*
 * Runs its checks over a level's items one after another and throws at the first that fails, so an
 * error tells of one problem even when a level has several. Items are picked by casting to the
 * wanted type, in the file's order, which the messages and the spawnpoint numbering rely on. The
 * ground check casts rays, so the level's ground must already be standing in the physics scene.
 */
#include "level/files/CourseCheck.h"

#include "engine/core/DataError.h"
#include "engine/physics/Physics.h"
#include "foundation/Layers.h"
#include "gameplay/objects/FinishPlatform.h"
#include "gameplay/objects/SpawnerPool.h"
#include "level/items/LevelCheckpoint.h"
#include "level/items/LevelCheckpointV2.h"
#include "level/items/LevelFinish.h"
#include "level/items/LevelSpawnpoint.h"
#include "level/items/LevelStart.h"
#include "level/items/obstacles/LevelSpawner.h"

namespace Brimo {
namespace {

using Entry = AuthoredLevel::Entry;

/// A spawn pose is a sphere's radius above the ground; this allows for slopes and small offsets.
constexpr float farthestGround = 1.0f;

[[noreturn]] void Refuse(const Entry& entry, std::string_view reason) {
    throw DataError(fmt::format("item '{}': {}", entry.key, reason));
}

template <class Item>
std::vector<Entry> EntriesOf(const AuthoredLevel& level) {
    // Erasing from a copy leaves the level alone and keeps the file's order.
    std::vector<Entry> found = level.entries;
    std::erase_if(found, [](const Entry& entry) { return !entry.item.As<Item>(); });
    return found;
}

template <class Item>
const Entry& TheOnly(const AuthoredLevel& level) {
    const std::string rule = "a level needs exactly one " + TypeName(typeid(Item));
    const auto isOne = [](const Entry& entry) { return static_cast<bool>(entry.item.As<Item>()); };
    const auto first = std::ranges::find_if(level.entries, isOne);
    if (first == level.entries.end()) throw DataError(rule);
    // The search goes on after the first match, so the error names the surplus item. When there is
    // none at all, no item can be named and the rule stands alone.
    if (const auto second = std::find_if(std::next(first), level.entries.end(), isOne);
        second != level.entries.end())
        Refuse(*second, rule);
    return *first;
}

// Adds up the pieces one by one; gaps between pieces do not count. No pieces, or pieces of a
// single point, give 0.
float LengthOf(const std::vector<TrackLine>& course) {
    float length = 0.0f;
    for (const TrackLine& line : course) {
        for (std::size_t i = 1; i < line.points.size(); ++i)
            length += Math::Distance(line.points[i - 1].position, line.points[i].position);
    }
    return length;
}

/// A finish that hangs on no track stands where the run begins.
void CheckFinish(const AuthoredLevel& level, const Entry& finish) {
    if (LengthOf(level.CenterLinesTo(finish.key)) <= 0.0f)
        Refuse(finish, "it hangs on no track, so a run would end where it begins");
    const std::size_t lights = finish.item->LevelObject()->GetComponent<FinishPlatform>()->keys.size();
    // With 3 lights and 4 checkpoints, index 3 is the fourth checkpoint, the first one left
    // without a light.
    if (const std::vector<Entry> checkpoints = EntriesOf<LevelCheckpoint>(level); checkpoints.size() > lights)
        Refuse(checkpoints[lights], fmt::format("the finish has lights for only {} checkpoints", lights));
}

void CheckGroundUnderSpawns(const AuthoredLevel& level) {
    for (const Entry& entry : EntriesOf<LevelPointItem>(level)) {
        const auto gate = entry.item.As<LevelCheckpointV2>();
        const std::optional<OrientedPoint> pose = entry.item.As<LevelPointItem>()->ArrowPose();
        // A gate that is no spawnpoint puts no sphere down, so it may hang over nothing.
        if (!pose || (gate && !gate->isSpawnpoint)) continue;
        if (!Physics::Raycast(pose->position, Dir::down, farthestGround, Layers::Ground))
            Refuse(entry, "there is no ground under its spawn pose");
    }
}

/// Skipping ahead goes by the numbers, which come from the tree; a branch can put them out of order.
void CheckSpawnpointOrder(const AuthoredLevel& level) {
    int listed = 0;
    for (const Entry& entry : EntriesOf<LevelSpawnpoint>(level)) {
        const int number = entry.item.As<LevelSpawnpoint>()->spawnpointNumber;
        // Numbers must read 1, 2, 3 down the file. For 1, 3, 2 the second entry is refused: it is
        // listed as 2 but numbered 3.
        if (number != ++listed)
            Refuse(entry,
                   fmt::format("it is spawnpoint {} in the file but {} in the anchor tree", listed, number));
    }
}

void CheckSpawnersTogether(const AuthoredLevel& level) {
    double alive = 0.0;
    for (const Entry& entry : EntriesOf<LevelSpawner>(level)) {
        alive += entry.item.As<LevelSpawner>()->FewestAlive();
        // Tested after each addition, so the item named is the one that takes the sum over the
        // limit. Reaching the limit exactly is allowed.
        if (alive > static_cast<double>(SpawnerLimits::mostAliveInLevel))
            Refuse(entry,
                   fmt::format("with the spawners before it, it keeps {:.0f} objects alive at once, more "
                               "than the {} that a level may",
                               alive, SpawnerLimits::mostAliveInLevel));
    }
}

}  // namespace

void CheckCourse(const AuthoredLevel& level) {
    // Called only for its throw; the start itself is not needed here.
    TheOnly<LevelStart>(level);
    CheckFinish(level, TheOnly<LevelFinish>(level));
    CheckGroundUnderSpawns(level);
    CheckSpawnpointOrder(level);
    CheckSpawnersTogether(level);
}

}  // namespace Brimo
