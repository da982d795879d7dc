#include "level/files/CourseOutline.h"

#include "engine/core/DataError.h"
#include "engine/core/Json.h"
#include "engine/platform/Files.h"
#include "gameplay/objects/CheckpointV2.h"
#include "gameplay/objects/Spawnpoint.h"
#include "level/Level.h"

namespace Brimo {

CourseOutline CourseOutline::Of(const Level& level, int version) {
    CourseOutline outline{.id = level.id,
                          .version = version,
                          .start = level.GetStartSpawnPoint().position,
                          .finish = level.GetFinishPoint().position};
    outline.spawns.push_back(outline.start);
    for (const Ref<Spawnpoint>& point : level.spawnpoints)
        outline.spawns.push_back(point->spawnPoint.position);
    for (const Ref<CheckpointV2>& gate : level.checkpointsV2) {
        if (gate->isSpawnpoint) outline.spawns.push_back(gate->spawnpoint.position);
    }
    return outline;
}

std::filesystem::path CourseOutline::FileOf(const std::filesystem::path& bundleFile) {
    std::filesystem::path file = bundleFile;
    return file += extension;
}

CourseOutline CourseOutline::Load(const std::filesystem::path& file) {
    const std::optional<std::string> text = Files::Read(file);
    if (!text) throw DataError(fmt::format("{} cannot be read: {}", file.string(), Files::LastError()));
    try {
        return Json::FromText<CourseOutline>(*text);
    } catch (const DataError& error) {
        throw DataError(fmt::format("{}: {}", file.string(), error.what()));
    }
}

CourseOutline::Catalogue CourseOutline::LoadAll(const std::filesystem::path& folder) {
    Catalogue outlines;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.path().extension() != extension) continue;
        CourseOutline outline = Load(entry.path());
        outlines.insert_or_assign({outline.id, outline.version}, std::move(outline));
    }
    if (error) throw DataError(fmt::format("{} cannot be read: {}", folder.string(), error.message()));
    return outlines;
}

void CourseOutline::Write(const std::filesystem::path& bundleFile) const {
    const std::filesystem::path file = FileOf(bundleFile);
    if (!Files::Write(file, Json::ToText(*this), Files::Access::Everyone))
        throw DataError("cannot write " + file.string() + ": " + Files::LastError());
}

}  // namespace Brimo
