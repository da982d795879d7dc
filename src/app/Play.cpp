#include "app/Play.h"

#include "app/LocalServer.h"
#include "app/Scenes.h"
#include "debug/harness/PlaytestScene.h"
#include "economy/backend/BackendConfig.h"
#include "engine/Engine.h"
#include "engine/audio/AudioDevice.h"
#include "engine/platform/Files.h"
#include "engine/platform/Settings.h"

namespace Brimo {
namespace {

/// Else the game would start and every leaderboard, replay and cloud save would fail without a word.
void RefuseBadServerAddress() {
    const std::string address = Settings::GetString(BackendConfig::addressSetting);
    if (!address.empty() && !BackendConfig::IsServerAddress(address)) {
        throw std::runtime_error(
            fmt::format("The setting {} is '{}', which is not an http:// or https:// address",
                        BackendConfig::addressSetting, address));
    }
}

}  // namespace

void Play(const Options& options) {
    if (options.isVerbose) Log::SetPrintedSeverity(Log::Severity::Debug);
    const SceneEntry& scene = *SceneEntry::Find(options.scene);
    const std::filesystem::path dataFolder = scene.DataFolder(options.dataFolder);
    for (const std::filesystem::path& folder : {options.dataFolder, dataFolder}) {
        if (!Files::CreateFolder(folder))
            throw std::runtime_error(fmt::format("Cannot create the data folder '{}'", folder.string()));
    }

    // Two games on one folder would each write over what the other saved. Declared first to outlive the
    // engine, as is the window.
    const Files::FolderLock folderLock(dataFolder);
    std::optional<Window> window;
    Engine engine(
        {.dataFolder = dataFolder,
         .seed = static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count())});
    // A tool talks to the players' server only when the command line says so.
    if (options.server || scene.IsTool()) Settings::Set("serverAddress", options.server.value_or(""));
    if (options.levelFile) Settings::Set(PlaytestScene::levelSetting, *options.levelFile);
    RefuseBadServerAddress();
    SetUpGame();

    // It comes up while the window opens.
    LocalServer localServer;
    // Before the sound, so that a missing display is the only thing that is said.
    window.emplace(options.window);
    localServer.AwaitAddress();
    AudioDevice audioDevice;
    window->Run(engine, options.scene);
}

}  // namespace Brimo
