/*
 * Draws a grid of buttons that download, load and unload level bundles, and shows how long the
 * last of each step took. Bundles opened from a file are owned by the static list loadedBundles,
 * while slots and levelsCommonAssetBundle merely refer to them; releasing a bundle means erasing
 * its entry. A download is checked and stored in the downloads folder, from where a separate
 * button loads it. The list of loaded bundles on the screen is a cached text, so code that changes
 * loadedBundles has to call UpdateLoadedAssetBundles afterwards.
 */
#include "debug/bundles/AssetBundlesTest.h"

#include <chrono>

#include "engine/core/DataError.h"
#include "engine/core/StaticReset.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Settings.h"
#include "foundation/resources/ResourceHandler.h"
#include "level/Level.h"

namespace Brimo {
namespace {

constexpr const char* levelObjectName = "LEVEL";
constexpr const char* downloadExtension = ".assetbundle";
constexpr double downloadTimeout = 10.0;
constexpr int statusOk = 200;

struct LoadedBundle {
    std::string name;
    std::unique_ptr<Bundle> bundle;
};

// Owns the bundles through pointers, so a bundle keeps its address when the vector grows or closes
// a gap, and references to it stay valid until its own entry is erased.
std::vector<LoadedBundle> loadedBundles;
Ref<Bundle> levelsCommonAssetBundle;
std::string loadedAssetBundlesList;
float loadTime = 0.0f;
const StaticReset reset([] {
    loadedBundles.clear();
    loadedAssetBundlesList.clear();
    loadTime = 0.0f;
});

/// Real seconds. The engine's clocks stand still within a frame.
float Now() {
    // Counting starts at the first call, which keeps the values small enough for a float to hold
    // fine fractions of a second.
    static const auto start = std::chrono::steady_clock::now();
    return std::chrono::duration<float>(std::chrono::steady_clock::now() - start).count();
}

Ref<Bundle> Open(const std::filesystem::path& file) {
    std::unique_ptr<Bundle> bundle = Bundle::LoadFile(file);
    // A failed load adds no entry, so the list holds no null bundles; UnloadAssetBundle relies on
    // that.
    if (!bundle) return {};
    loadedBundles.push_back({file.filename(), std::move(bundle)});
    return loadedBundles.back().bundle.get();
}

}  // namespace

std::filesystem::path AssetBundlesTest::downloadedAssetsPath() {
    return Application::DataFolder() / "Temp/AssetBundles";
}

std::filesystem::path AssetBundlesTest::streamingAssetsPath() {
    return Application::StreamingAssetsFolder() / "AssetBundles";
}

bool AssetBundlesTest::IsAssetBundleLoaded(std::string_view assetBundleName) {
    // Compares with the file name as Open stored it, without the folder but with any extension:
    // "019_v06c.assetbundle" matches, "019_v06c" does not.
    return std::ranges::find(loadedBundles, assetBundleName, &LoadedBundle::name) != loadedBundles.end();
}

void AssetBundlesTest::LoadLevelsCommon() {
    for (const std::filesystem::path& folder : {downloadedAssetsPath(), streamingAssetsPath()}) {
        if (LoadLevelsCommon(folder))
            return Log::Info("Loaded levels common asset bundle from path: {}", folder.string());
    }
}

Ref<Bundle> AssetBundlesTest::LoadLevelsCommon(const std::filesystem::path& folder) {
    // A second load would replace the reference while the first bundle stayed in loadedBundles, so
    // the loaded one is handed back, whichever folder is asked for.
    if (levelsCommonAssetBundle) {
        Log::Warning("Levels common asset bundle already loaded");
        return levelsCommonAssetBundle;
    }
    const float start = Now();
    const std::filesystem::path file = folder / AssetBundlesHandler::ASSETBUNDLE_LEVELS_COMMON;
    levelsCommonAssetBundle = Open(file);
    if (levelsCommonAssetBundle) {
        Log::Info("Loaded levels common from {}", file.string());
    } else {
        Log::Warning("Could not load levels common from {}", file.string());
    }
    // Taken after a failure too, so the time shown may be that of an attempt that found nothing.
    loadTime = Now() - start;
    UpdateLoadedAssetBundles();
    return levelsCommonAssetBundle;
}

void AssetBundlesTest::UnloadLevelsCommon() {
    if (levelsCommonAssetBundle) {
        const float start = Now();
        UnloadAssetBundle(levelsCommonAssetBundle);
        unloadTime = Now() - start;
        Log::Info("Levels common unloaded");
    } else {
        Log::Warning("Levels common not loaded");
    }
    UpdateLoadedAssetBundles();
}

// Opens the bundle, creates the named asset from it and, if asked, releases the bundle again. When
// the file cannot be opened, the slot comes back empty and the last load time stays as it was.
// When the asset cannot be created, the slot has no object, which callers must test for.
AssetBundlesTest::LevelSlot AssetBundlesTest::LoadFromFile(const std::filesystem::path& folderPath,
                                                           const std::string& fileName,
                                                           const std::string& assetToInstantiate,
                                                           bool unloadAssetBundleData) {
    const float start = Now();
    Log::Info("LoadFromFile path: {}", (folderPath / fileName).string());
    LevelSlot slot{Open(folderPath / fileName), {}};
    if (!slot.bundle) {
        Log::Warning("Failed to load AssetBundle!");
        return {};
    }
    slot.object = slot.bundle->Instantiate(assetToInstantiate);
    // Has to follow Instantiate, which still needs the bundle.
    if (unloadAssetBundleData) UnloadAssetBundle(slot.bundle);
    // ClearScene finds the level by this name.
    if (slot.object) slot.object->name = levelObjectName;
    loadTime = Now() - start;
    UpdateLoadedAssetBundles();
    return slot;
}

AssetBundlesTest::LevelSlot AssetBundlesTest::LoadLevel(const std::filesystem::path& path,
                                                        const std::string& levelName) {
    // The asset inside a level bundle bears the same name as the file, so one name serves for
    // both.
    return LoadFromFile(path, levelName, levelName, true);
}

Ref<GameObject> AssetBundlesTest::LoadLevel(int levelId, int levelVersion) {
    const std::string name = ResourceHandler::GetLevelResourceName(levelId, levelVersion);
    for (const std::filesystem::path& folder : {downloadedAssetsPath(), streamingAssetsPath()}) {
        // Tests the object and not the bundle, so a downloaded file that opens but yields no level
        // also falls through to the streaming folder.
        if (const Ref<GameObject> object = LoadLevel(folder, name).object) {
            Log::Info("Level {} loaded from AssetBundle, path: {}", name, folder.string());
            return object;
        }
    }
    return {};
}

// Handles bundle and level separately: a missing bundle gives a warning but does not keep the
// level from being destroyed. The object is destroyed through its Level component; one without
// that component is left in the scene.
void AssetBundlesTest::UnloadLevel(const LevelSlot& slot) {
    const float start = Now();
    if (slot.bundle) {
        UnloadAssetBundle(slot.bundle);
        Log::Info("Level assetbundle unloaded");
    } else {
        Log::Warning("Level assetbundle not available for unloading");
    }
    if (!slot.object) {
        Log::Warning("Level not available for unloading");
    } else if (const Ref<Level> level = slot.object->GetComponent<Level>()) {
        level->Destroy();
        Log::Info("Level unloaded");
    } else {
        Log::Warning("Level game object is not valid");
    }
    unloadTime = Now() - start;
    UpdateLoadedAssetBundles();
}

void AssetBundlesTest::UnloadAssetBundle(const Ref<Bundle>& assetBundle) {
    // The address is read once, before anything is erased, because the bundle is destroyed in the
    // course of the pass. An unset reference gives null, which matches no entry, so nothing is
    // erased.
    const Bundle* const target = assetBundle.Get();
    std::erase_if(loadedBundles, [=](const LoadedBundle& loaded) { return loaded.bundle.get() == target; });
}

void AssetBundlesTest::ClearScene() {
    Scene::Destroy(GameObject::Find(levelObjectName));
    // Releases the levels common bundle as well, since it lives in the same list.
    loadedBundles.clear();
    UpdateLoadedAssetBundles();
}

Http::Request AssetBundlesTest::CreateRequest(std::string url) {
    return {.url = std::move(url), .timeout = downloadTimeout, .maxReplyBytes = maxBundleBytes};
}

void AssetBundlesTest::BackendCall(const std::string& url, const std::string& localFile) {
    // Replaces the owner of the previous reply, so at most one download is tied to this panel.
    request = std::make_unique<Object>();
    Http::Send(CreateRequest(url),
               {request.get(), [this, localFile, start = Now()](const Http::Reply& reply) {
                    OnOperationCompleted(localFile, reply);
                    downloadTime = Now() - start;
                }});
}

void AssetBundlesTest::OnOperationCompleted(const std::string& localFile, const Http::Reply& reply) {
    if (reply.status != statusOk) {
        return Log::Warning("BackendCall failed: {} (see the setting '{}')",
                            reply.error.empty() ? std::to_string(reply.status) : reply.error, serverSetting);
    }
    try {
        // Parsed just as a check, and the result is dropped. A DataError thrown here skips the
        // write, so bad bytes do not replace an earlier download of that name.
        Bundle::FromBytes(reply.body);
        if (!Files::Write(downloadedAssetsPath() / localFile, reply.body))
            throw DataError("it cannot be stored: " + Files::LastError());
        Log::Info("File saved at: {}", downloadedAssetsPath().string());
    } catch (const DataError& error) {
        Log::Error("Backend response could not be processed ({})", error.what());
    }
}

std::string AssetBundlesTest::PrintAvailableAssetBundles() {
    std::vector<std::string> lines;
    std::error_code ignored;
    // With an error code the iterator of a folder that does not exist is simply empty, so before
    // the first download the text is the heading alone.
    for (const auto& file : std::filesystem::directory_iterator(downloadedAssetsPath(), ignored)) {
        if (!file.is_regular_file(ignored) || file.path().extension() != downloadExtension) continue;
        // The unit is 1024 * 1024 bytes: a file of 17825792 bytes is listed as 17.00 MB.
        lines.push_back(fmt::format("\n{}\t\t{:.2f} MB", file.path().filename().string(),
                                    static_cast<double>(file.file_size(ignored)) / 1024.0 / 1024.0));
    }
    // A directory is read in no particular order; sorting keeps the list steady between refreshes.
    std::ranges::sort(lines);
    std::string text = "Available Asset Bundles:";
    for (const std::string& line : lines) text += line;
    return text;
}

void AssetBundlesTest::UpdateLoadedAssetBundles() {
    loadedAssetBundlesList = "Loaded Asset Bundles:";
    for (const LoadedBundle& loaded : loadedBundles) {
        loadedAssetBundlesList += "\n" + loaded.name;
        Log::Info("Assetbundle: {}", loaded.name);
    }
}

std::string AssetBundlesTest::PrintAssetStats() const {
    return fmt::format("Stats:\nDownload Time: {:.3f}\nLoad Time: {:.3f}\nUnload Time: {:.3f}", downloadTime,
                       loadTime, unloadTime);
}

void AssetBundlesTest::OnStart() {
    availableAssetBundles = PrintAvailableAssetBundles();
    UpdateLoadedAssetBundles();
}

void AssetBundlesTest::OnGui() {
    const Vec2 screen = Screen::Size();
    // Both sides derive from the screen's height, so the buttons keep their shape on any screen.
    // At a height of 1000 a cell is 350 by 100, and column 2, row 3 starts at (700, 300).
    const Vec2 size = Vec2(0.35f, 0.1f) * screen.y;
    const auto button = [&](float column, float row, const std::string& text) {
        return Gui::Button({column * size.x, row * size.y, size.x, size.y}, text);
    };
    const auto downloadRow = [&](float row, const std::string& form) {
        // The first letter of the form marks the file: "compressed" gives "019_v06c",
        // "uncompressed" gives "019_v06u". The server is asked for "019_v06c.zip", and the reply
        // is stored as "019_v06c.assetbundle". The asset inside is still looked up as "019_v06",
        // without the letter.
        const std::string name = level19Name + form.substr(0, 1);
        if (button(1, row, "Download " + form))
            BackendCall(fmt::format("{}/_Temp/{}.zip", Settings::GetString(serverSetting), name),
                        name + downloadExtension);
        if (button(2, row, "Instantiate " + form))
            level19 = LoadFromFile(downloadedAssetsPath(), name + downloadExtension, level19Name, true);
    };
    const auto levelRow = [&](float row, const std::string& caption, const char* name, LevelSlot& slot) {
        if (button(1, row, "Load " + caption)) {
            // Loading over a live level would lose the slot's reference to it, and Unload could no
            // longer reach it.
            if (slot.object) {
                Log::Warning("Level already loaded");
            } else {
                slot = LoadLevel(streamingAssetsPath(), name);
            }
        }
        if (button(2, row, "Unload " + caption)) UnloadLevel(slot);
    };

    downloadRow(1, "compressed");
    downloadRow(2, "uncompressed");
    if (button(1, 3, "Load levels common")) LoadLevelsCommon();
    if (button(2, 3, "Unload levels common")) UnloadLevelsCommon();
    levelRow(4, "level 1", level1Name, level1);
    levelRow(5, "level 2", level2Name, level2);
    DrawTexts(size);
    if (Gui::Button({screen.x - size.x, screen.y - size.y, size.x, size.y}, "Clear scene")) ClearScene();
}

// Draws the three texts along the bottom as buttons, so that a click on one of the first two
// rebuilds its cached text. The stats are formatted anew on each draw, so a click on them has
// nothing to do.
void AssetBundlesTest::DrawTexts(Vec2 size) {
    Gui::Style style = Gui::Skin().button;
    style.alignment = TextAlignment::TopLeft;
    const auto text = [&](float column, const std::string& lines) {
        return Gui::Button({column * size.x, Screen::Size().y - size.y, size.x, size.y}, lines, style);
    };
    if (text(0, availableAssetBundles)) availableAssetBundles = PrintAvailableAssetBundles();
    if (text(1, loadedAssetBundlesList)) UpdateLoadedAssetBundles();
    text(2, PrintAssetStats());
}

}  // namespace Brimo
