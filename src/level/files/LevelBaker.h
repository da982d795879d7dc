#pragma once

#include <filesystem>
#include <vector>

#include "level/files/AuthoredLevel.h"

/// Turns level files into the bundles that the game loads. `folder` is the streaming-assets folder.
namespace Brimo::LevelBaker {

struct Baked {
    std::filesystem::path bundleFile;
    int environmentID = 0;
    std::vector<TrackLine> course;  ///< The chain of pieces that leads to the finish.
};

/// Needs a scene without other colliders, and leaves it as it was. Throws `DataError` with the file, the
/// item's key and the reason; the old bundle then stays whole.
Baked Bake(const std::filesystem::path& levelFile, const std::filesystem::path& folder);
/// Writes the bundle that is loaded ahead of all levels, and gives its file. Throws `DataError` when it
/// cannot.
std::filesystem::path BakeCommon(const std::filesystem::path& folder);

}  // namespace Brimo::LevelBaker
