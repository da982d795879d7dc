/*
 * Keeps a common bundle and the current level in statics shared by the whole process. Loading a
 * level unloads the one held, opens the new file, creates its object and lets the bundle go at
 * once, so a loaded level is normally known by its object alone. The common bundle is separate:
 * loading a level does not bring it in, so callers must do that themselves.
 */
#include "foundation/resources/AssetBundlesHandler.h"

#include "engine/assets/Bundle.h"
#include "engine/core/StaticReset.h"
#include "engine/platform/Application.h"
#include "engine/render/Renderer.h"
#include "foundation/resources/ResourceHandler.h"

namespace Brimo::AssetBundlesHandler {
namespace {

std::unique_ptr<Bundle> levelsCommonAssetBundle;
std::unique_ptr<Bundle> levelLoadedAssetBundle;
Ref<GameObject> levelLoadedGO;

const StaticReset reset([] {
    levelsCommonAssetBundle.reset();
    levelLoadedAssetBundle.reset();
});

}  // namespace

std::filesystem::path GetStreamingAssetsLevelBundlesPath() {
    return Application::StreamingAssetsFolder() / FOLDER_LEVEL_BUNDLES;
}

void LoadLevelsCommon() {
    // A repeated call keeps the bundle already held. After a failed load the pointer is null, so a
    // later call tries again.
    if (levelsCommonAssetBundle) {
        Log::Warning("levels_common asset bundle already loadded");
        return;
    }
    levelsCommonAssetBundle = LoadLevelsCommon(GetStreamingAssetsLevelBundlesPath());
}

// Leaves the shared bundle untouched and gives ownership to the caller.
std::unique_ptr<Bundle> LoadLevelsCommon(const std::filesystem::path& assetBundlesPath) {
    std::unique_ptr<Bundle> bundle = Bundle::LoadFile(assetBundlesPath / ASSETBUNDLE_LEVELS_COMMON);
    if (!bundle) Log::Warning("Cannot load {} from {}", ASSETBUNDLE_LEVELS_COMMON, assetBundlesPath.string());
    return bundle;
}

void UnloadLevelsCommon() {
    levelsCommonAssetBundle.reset();
}

Ref<GameObject> LoadLevel(int levelId, int levelVersion) {
    // Must come first, since the load below overwrites both statics and the old level would then
    // never be told to end.
    if (IsLevelLoaded()) UnloadLevel();
    const std::filesystem::path folderPath = GetStreamingAssetsLevelBundlesPath();
    const std::string fileName = ResourceHandler::GetLevelResourceName(levelId, levelVersion);
    // The file and the asset inside it share one name.
    LoadLevelFromFile(folderPath, fileName, fileName, levelLoadedAssetBundle, levelLoadedGO, true);
    if (levelLoadedGO) Log::Info("Loaded level bundle {} from {}", fileName, folderPath.string());
    return levelLoadedGO;
}

bool IsLevelLoaded() {
    return levelLoadedAssetBundle || levelLoadedGO;
}

// The bundle is released whatever the state of the object. The level component on the object's
// root then ends the level and supplies the id for the log; without that component the object is
// left as it is.
void UnloadLevel() {
    levelLoadedAssetBundle.reset();
    if (!levelLoadedGO) {
        Log::Warning("Level not available for unloading");
    } else if (const Ref<IUnloadableLevel> level = levelLoadedGO->GetComponent<IUnloadableLevel>()) {
        Log::Info("Level {} unloaded", level->Unload());
    } else {
        Log::Warning("Level game object is not valid");
    }
}

void LoadLevelFromFile(const std::filesystem::path& folderPath, const std::string& fileName,
                       const std::string& assetToInstantiate, std::unique_ptr<Bundle>& bundle,
                       Ref<GameObject>& object, bool unloadAssetBundleData) {
    // Both outputs are overwritten even on failure: if the file cannot be loaded, both end up
    // null.
    bundle = Bundle::LoadFile(folderPath / fileName);
    object = bundle ? bundle->Instantiate(assetToInstantiate) : nullptr;
    // Has to follow the instantiation, which reads from the bundle.
    if (unloadAssetBundleData) bundle.reset();
    if (object) object->name = "LEVEL";
}

bool IsAssetBundleAvailableForLoading(const std::filesystem::path& assetBundlePath) {
    // Really loads the bundle and releases it at the end of the expression, so the check costs as
    // much as a load.
    return Bundle::LoadFile(assetBundlePath) != nullptr;
}

void ReassignShaders(const GameObject& object) {
    for (const Ref<Renderer>& renderer : object.GetComponentsInChildren<Renderer>(true)) {
        // These materials are shared, so the change reaches other renderers that use them. Empty
        // slots are skipped.
        for (const auto& material : renderer->sharedMaterials) {
            if (material) material->SetShader(material->GetShader());
        }
    }
}

}  // namespace Brimo::AssetBundlesHandler
