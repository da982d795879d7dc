#pragma once

#include <filesystem>

namespace Brimo {

void BuildBundlesScene();

/// Makes the files that the scene's buttons name out of the levels baked in `folder`: those that it loads,
/// in "AssetBundles", and those that a web server of "TestServer" lets it download. Throws `DataError`.
void BakeBundleSamples(const std::filesystem::path& folder);

}  // namespace Brimo
