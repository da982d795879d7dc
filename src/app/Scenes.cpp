/*
 * Holds the fixed table of scenes and answers questions about it: which entry has a name, whether
 * it is a tool, and where its files go. Options checks `--scene` against it, SetUpGame registers
 * each entry's build function, and Play asks for the data folder. The table lives as long as the
 * program, so pointers, spans and references into it stay valid.
 */
#include "app/Scenes.h"

#include "content/debug/AudioScene.h"
#include "content/debug/BackendScenes.h"
#include "content/debug/BundlesScene.h"
#include "content/debug/DevContent.h"
#include "content/debug/PlaytestContent.h"
#include "content/debug/TuningContent.h"
#include "content/debug/VisualScene.h"
#include "content/legacy/LegacyContent.h"
#include "content/shell/SplashContent.h"
#include "content/ui/UIGallery.h"
#include "engine/assets/Resources.h"
#include "foundation/shell/MainController.h"
#include "foundation/shell/MainScene.h"

namespace Brimo {
namespace {

void BuildMainScene() {
    Resources::BuildInto(splashScreenTemplate, GameObject::Create("SplashScreen"));
    GameObject::Create("MainController").AddComponent<MainController>();
}

// Starts from the game's own scene, so a change to BuildMainScene reaches this one too.
void BuildDevScene() {
    BuildMainScene();
    AddDevTools();
}

// clang-format off
constexpr SceneEntry scenes[] = {
    {mainScene, "The game", BuildMainScene},
    {"playtest", "Try any level, sphere and environment; with --level, a level file", BuildPlaytestScene, true},
    {"replay", "Watch a race by its id: one saved in playtest, or from --server", BuildReplayScene, true, "playtest"},
    {"tuning", "Edit the sphere's physics while it rolls", BuildTuningScene},
    {"dev", "The game with test panels; seven taps at the top centre open a menu", BuildDevScene},

    {"console", "Send any request to the game server by hand", BuildConsoleScene},
    {"inventory-maker", "Rebuild a player's old-format save from the leaderboards", BuildInventoryMakerScene, true, "console"},
    {"record-validator", "Check each fastest race's time against its recording", BuildRecordValidatorScene, false, "dev"},
    {"bundles", "Download, load and unload level bundles", BuildBundlesScene},
    {"visual", "Instruments, lines, sphere parts, item transitions and screenshots", BuildVisualScene, true},
    {"audio", "Sound filters, a test tone and the acceleration graph", BuildAudioScene, true},
    {"legacy", "The previous version's ball game", BuildLegacyScene},
    {"ui-gallery", "Each kind of window, button and widget", BuildUIGallery},
};
// clang-format on

}  // namespace

std::span<const SceneEntry> SceneEntry::All() {
    return scenes;
}

// Compares the text of the names, not their addresses, and minds upper and lower case.
const SceneEntry* SceneEntry::Find(std::string_view name) {
    const SceneEntry* const scene = std::ranges::find(scenes, name, &SceneEntry::name);
    return scene == std::end(scenes) ? nullptr : scene;
}

bool SceneEntry::IsTool() const {
    // The string_view makes this a comparison of text; two bare `const char*` would compare
    // addresses.
    return std::string_view(name) != mainScene;
}

std::filesystem::path SceneEntry::DataFolder(const std::filesystem::path& playersFolder) const {
    // The game gets the player's folder itself, "audio" gets tools/audio, and "replay" gets
    // tools/playtest. Sharing goes one step: the other entry's own `sharesDataWith` is not
    // followed.
    return IsTool() ? playersFolder / "tools" / (sharesDataWith ? sharesDataWith : name) : playersFolder;
}

}  // namespace Brimo
