/*
 * Sets up a scene for trying out level bundles, and bakes the sample files that it works with. The
 * scene has a main camera, the test tool and a lighter that sets the environment up again whenever
 * the newest level found is another one. Baking takes the level id out of each sample name, finds
 * the baked bundle of that level's current version and packs its level again under the sample
 * name. The levels must therefore be baked into the folder beforehand, or `DataError` is thrown.
 */
#include "content/debug/BundlesScene.h"

#include "debug/bundles/AssetBundlesTest.h"
#include "engine/core/DataError.h"
#include "engine/platform/Files.h"
#include "engine/render/Camera.h"
#include "foundation/resources/ResourceHandler.h"
#include "level/EnvironmentSetter.h"
#include "level/Level.h"
#include "level/LevelSettingsData.h"

namespace Brimo {
namespace {

constexpr int environmentID = 1;

/// Lights the levels that the tool loads, as a run would.
class LevelLighter : public EnvironmentSetter {
    void OnStart() override { SetUpEnvironment(); }
    void OnUpdate() override {
        const std::vector<Ref<Level>> levels = Scene::FindComponents<Level>();
        // Only the last level found counts, so the set-up runs once for each change and not on
        // every update. While there is no level, the lighting stays as it was.
        if (levels.empty() || levels.back() == level) return;
        level = levels.back();
        SetUpEnvironment();
    }
};

/// The present version of the level that `name` speaks of, as a bundle that holds it under that name.
std::string Repack(const std::filesystem::path& folder, const std::string& name) {
    const int id = ResourceHandler::ExtractLevelID(name);
    // Just the id comes from the sample name; the version is looked up in the level settings.
    const std::string bakedName = ResourceHandler::GetLevelResourceName(
        id, LevelSettingsData::CreateInstance().levelData[id].levelVersion);
    const EditModeScope editMode;
    const auto baked = Bundle::LoadFile(folder / AssetBundlesHandler::FOLDER_LEVEL_BUNDLES / bakedName);
    const Ref<GameObject> level = baked ? baked->Instantiate(bakedName) : nullptr;
    if (!level) throw DataError(bakedName + " has not been baked");
    Bundle sample;
    sample.AddTemplate(name, *level);
    // The instance was needed only as the source of the template, and would otherwise stay in the
    // scene.
    Scene::DestroyImmediate(level);
    return sample.ToBytes();
}

}  // namespace

void BuildBundlesScene() {
    GameObject& eye = GameObject::Create("Camera");
    eye.tag = Camera::mainTag;
    eye.AddComponent<Camera>();
    eye.GetTransform().SetPose({-9.0f, 7.0f, -9.0f}, Math::Euler(16.0f, 0.0f, 0.0f));

    GameObject& tool = GameObject::Create("AssetBundlesTest");
    tool.AddComponent<AssetBundlesTest>();
    tool.AddComponent<LevelLighter>().environmentID = environmentID;
}

void BakeBundleSamples(const std::filesystem::path& folder) {
    const auto write = [&](const std::filesystem::path& file, std::string_view bytes) {
        if (!Files::Write(folder / file, bytes, Files::Access::Everyone))
            throw DataError("cannot write " + file.string() + ": " + Files::LastError());
    };
    const std::filesystem::path local = "AssetBundles";
    write(local / AssetBundlesHandler::ASSETBUNDLE_LEVELS_COMMON, Bundle().ToBytes());
    for (const char* name : {AssetBundlesTest::level1Name, AssetBundlesTest::level2Name})
        write(local / name, Repack(folder, name));

    // Bundles have a single form, which serves as both the compressed and the uncompressed one.
    const std::string download = Repack(folder, AssetBundlesTest::level19Name);
    // The same bytes are written twice, to the level's name followed by "c.zip" and by "u.zip".
    for (const char form : {'c', 'u'})
        write(fmt::format("TestServer/_Temp/{}{}.zip", AssetBundlesTest::level19Name, form), download);
}

}  // namespace Brimo
