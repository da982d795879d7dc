#include "app/Scenes.h"

#include "content/debug/PlaytestContent.h"
#include "content/debug/TuningContent.h"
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

// clang-format off
constexpr SceneEntry scenes[] = {
    {mainScene, "The game", BuildMainScene},
    {"playtest", "Try any level, sphere and environment; with --level, a level file", BuildPlaytestScene, true},
    {"replay", "Watch a race by its id: one saved in playtest, or from --server", BuildReplayScene, true, "playtest"},
    {"tuning", "Edit the sphere's physics while it rolls", BuildTuningScene},

    {"UIGallery", "Each kind of window, button and widget", BuildUIGallery},
};
// clang-format on

}  // namespace

std::span<const SceneEntry> SceneEntry::All() {
    return scenes;
}

const SceneEntry* SceneEntry::Find(std::string_view name) {
    const SceneEntry* const scene = std::ranges::find(scenes, name, &SceneEntry::name);
    return scene == std::end(scenes) ? nullptr : scene;
}

bool SceneEntry::IsTool() const {
    return std::string_view(name) != mainScene;
}

std::filesystem::path SceneEntry::DataFolder(const std::filesystem::path& playersFolder) const {
    return IsTool() ? playersFolder / "tools" / (sharesDataWith ? sharesDataWith : name) : playersFolder;
}

}  // namespace Brimo
