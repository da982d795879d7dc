#pragma once

#include <filesystem>
#include <map>
#include <utility>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Math.h"

namespace Brimo {

class Level;

/// What the record of a run must bear out of its level: where the run starts, where a respawn or a skip can
/// put the sphere, and where the run ends. The bake writes one beside each bundle, for the game server,
/// which runs no level of its own.
struct CourseOutline {
    /// Levels by id and version.
    using Catalogue = std::map<std::pair<int, int>, CourseOutline>;
    static constexpr const char* extension = ".course";

    int id = 0;
    int version = 0;
    Vec3 start;
    std::vector<Vec3> spawns;  ///< Every place where a respawn or a skip puts the sphere, the start first.
    Vec3 finish;

    void DescribeFields(Fields& fields) {
        fields("id", id);
        fields("version", version);
        fields("start", start);
        fields("spawns", spawns);
        fields("finish", finish);
    }

    /// Of a prepared level.
    static CourseOutline Of(const Level& level, int version);
    /// The file beside a bundle.
    static std::filesystem::path FileOf(const std::filesystem::path& bundleFile);
    /// Throws `DataError` naming the file.
    static CourseOutline Load(const std::filesystem::path& file);
    /// Every outline in a folder of bundles. Throws `DataError` for one that cannot be read.
    static Catalogue LoadAll(const std::filesystem::path& folder);
    /// Beside the bundle. Throws `DataError` when it cannot.
    void Write(const std::filesystem::path& bundleFile) const;
};

}  // namespace Brimo
