#pragma once

#include <filesystem>

#include "engine/assets/Bundle.h"
#include "engine/gui/Gui.h"
#include "engine/platform/Http.h"

namespace Brimo {

/// A panel that downloads, loads and unloads level bundles and times each step. It has folders of its own,
/// and leaves the game's loader alone.
class AssetBundlesTest : public GuiComponent {
public:
    /// The setting that holds the test web server's scheme and host.
    static constexpr const char* serverSetting = "bundleTestServer";
    // What its buttons load from the streaming folder, and what they download.
    static constexpr const char* level1Name = "001_v08";
    static constexpr const char* level2Name = "002_v08";
    static constexpr const char* level19Name = "019_v06";
    /// Bytes. A longer download is refused as it comes; the largest level's bundle takes some 17 MB.
    static constexpr std::size_t maxBundleBytes = 64 << 20;

    /// Each is unset when absent.
    struct LevelSlot {
        Ref<Bundle> bundle;
        Ref<GameObject> object;
    };

    static std::filesystem::path downloadedAssetsPath();
    static std::filesystem::path streamingAssetsPath();

    static bool IsAssetBundleLoaded(std::string_view assetBundleName);
    /// The downloaded one, or else the built one.
    static void LoadLevelsCommon();
    static Ref<Bundle> LoadLevelsCommon(const std::filesystem::path& folder);
    void UnloadLevelsCommon();

    /// With `unloadAssetBundleData` the bundle is released at once; the object does not need it.
    static LevelSlot LoadFromFile(const std::filesystem::path& folderPath, const std::string& fileName,
                                  const std::string& assetToInstantiate, bool unloadAssetBundleData);
    static LevelSlot LoadLevel(const std::filesystem::path& path, const std::string& levelName);
    /// The downloaded one, or else the built one.
    static Ref<GameObject> LoadLevel(int levelId, int levelVersion);
    void UnloadLevel(const LevelSlot& slot);
    static void UnloadAssetBundle(const Ref<Bundle>& assetBundle);

    static Http::Request CreateRequest(std::string url);
    /// Fetches a bundle and stores it under that name, in place of any download that is running.
    void BackendCall(const std::string& url, const std::string& localFile);

    static std::string PrintAvailableAssetBundles();
    std::string PrintAssetStats() const;

private:
    void OnStart() override;
    void OnGui() override;

    void DrawTexts(Vec2 size);
    void OnOperationCompleted(const std::string& localFile, const Http::Reply& reply);
    static void ClearScene();
    static void UpdateLoadedAssetBundles();

    LevelSlot level1, level2, level19;
    std::string availableAssetBundles;
    // Seconds.
    float downloadTime = 0.0f;
    float unloadTime = 0.0f;
    /// Owns the reply of the running download.
    std::unique_ptr<Object> request;
};

}  // namespace Brimo
