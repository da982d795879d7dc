#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Math.h"

namespace Brimo {

class Collider;
class Level;

/// What the record of a run must bear out of its level: where the run starts, the triggers that it passes
/// on its way, where a respawn or a skip can put the sphere, where the run ends, and how fast the level lets
/// a sphere go. The bake writes one beside each bundle, for the game server, which runs no level of its own.
struct CourseOutline {
    /// Levels by id and version.
    using Catalogue = std::map<std::pair<int, int>, CourseOutline>;
    static constexpr const char* extension = ".course";

    /// A trigger of the course: the box round it in the world, and where a respawn puts the sphere once the
    /// trigger has set the spawn.
    struct Mark {
        Vec3 low;
        Vec3 high;
        std::optional<Vec3> spawn;

        /// Of the trigger, with that spawn.
        static Mark Of(const Collider& trigger, std::optional<Vec3> spawn = {});
        /// Units from the box to a point; 0 inside.
        float DistanceTo(Vec3 point) const;

        void DescribeFields(Fields& fields) {
            fields("low", low);
            fields("high", high);
            fields("spawn", spawn);
        }
    };

    /// What gives a sphere more speed than its own in a place: the box that a belt, a platform or an
    /// obstacle covers as it moves, or that of a trampoline, and the speed that it gives.
    struct Mover {
        Vec3 low;
        Vec3 high;
        float speed = 0.0f;  ///< Units a second.

        float DistanceTo(Vec3 point) const;

        void DescribeFields(Fields& fields) {
            fields("low", low);
            fields("high", high);
            fields("speed", speed);
        }
    };

    int id = 0;
    int version = 0;
    Vec3 start;
    std::vector<Mark> checkpoints;  ///< The keys, in the level's order.
    std::vector<Mark> gates;        ///< The gate checkpoints, in the level's order; some set the spawn.
    std::vector<Mark> spawnpoints;  ///< By number, from 1; a skip goes to the next one.
    Vec3 finish;
    Mark finishGate;       ///< The trigger that ends a run; where the finish stands when the level has none.
    float highest = 0.0f;  ///< The height above which nothing of the level stands or is carried.
    /// The belts and the platforms that move, which carry a sphere, and the obstacles that fly or fall,
    /// which knock it.
    std::vector<Mover> carriers;
    std::vector<Mover> trampolines;

    void DescribeFields(Fields& fields) {
        fields("id", id);
        fields("version", version);
        fields("start", start);
        fields("checkpoints", checkpoints);
        fields("gates", gates);
        fields("spawnpoints", spawnpoints);
        fields("finish", finish);
        fields("finishGate", finishGate);
        fields("highest", highest);
        fields("carriers", carriers);
        fields("trampolines", trampolines);
    }

    /// Of a prepared level.
    static CourseOutline Of(const Level& level, int version);
    /// The file beside a bundle.
    static std::filesystem::path FileOf(const std::filesystem::path& bundleFile);
    /// Throws `DataError` naming the file.
    static CourseOutline Load(const std::filesystem::path& file);
    /// Every outline in a folder of bundles. Throws `DataError` for one that cannot be read.
    static Catalogue LoadAll(const std::filesystem::path& folder);
    /// Throws `DataError` for what the check of a race cannot do without: the spawn of every spawnpoint.
    void Verify() const;
    /// Beside the bundle. Throws `DataError` when it cannot.
    void Write(const std::filesystem::path& bundleFile) const;
};

}  // namespace Brimo
