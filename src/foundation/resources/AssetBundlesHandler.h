#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Ref.h"

namespace Brimo {

class Bundle;
class GameObject;

/// What the bundle handler needs of the level on the root of a bundle's object.
class IUnloadableLevel {
public:
    virtual ~IUnloadableLevel() = default;

    /// Ends the level and gives its id.
    virtual int Unload() = 0;
};

/// Loads the common bundle once, and then one level at a time.
namespace AssetBundlesHandler {

inline constexpr const char* FOLDER_LEVEL_BUNDLES = "LevelBundles";
inline constexpr const char* ASSETBUNDLE_LEVELS_COMMON = "levels_common";

std::filesystem::path GetStreamingAssetsLevelBundlesPath();

/// Keeps it for the rest of the process.
void LoadLevelsCommon();
/// Null when it cannot be loaded.
std::unique_ptr<Bundle> LoadLevelsCommon(const std::filesystem::path& assetBundlesPath);
void UnloadLevelsCommon();

/// Unloads the previous level, then gives the new object "LEVEL"; unset when its bundle cannot be loaded.
Ref<GameObject> LoadLevel(int levelId, int levelVersion);
bool IsLevelLoaded();
void UnloadLevel();

/// With `unloadAssetBundleData` the bundle comes back null; the object does not need it.
void LoadLevelFromFile(const std::filesystem::path& folderPath, const std::string& fileName,
                       const std::string& assetToInstantiate, std::unique_ptr<Bundle>& bundle,
                       Ref<GameObject>& object, bool unloadAssetBundleData);
bool IsAssetBundleAvailableForLoading(const std::filesystem::path& assetBundlePath);
/// Gives every material under `object` the running program's shader of the same name.
void ReassignShaders(const GameObject& object);

}  // namespace AssetBundlesHandler
}  // namespace Brimo
