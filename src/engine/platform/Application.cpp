/*
 * Holds the program-wide facts in one static record, which the setters fill and the getters read,
 * and works out a default for a folder or the language where none was set. A change of pause or
 * cover, and the end of the program, are passed on to the components in the scene. Links go to a
 * function that other code installs, and a request to quit is a flag that others poll.
 */
#include "engine/platform/Application.h"

#include <cstdlib>
#include <optional>

#include "engine/audio/AudioPause.h"
#include "engine/core/StaticReset.h"
#include "engine/platform/Files.h"
#include "engine/scene/GameObject.h"

namespace Brimo {
namespace {

struct State {
    std::filesystem::path dataFolder;
    std::filesystem::path streamingAssetsFolder;
    std::optional<Application::Language> language;
    std::function<void(const std::string&)> urlOpener;
    bool isEditor = false;
    bool isPaused = false;
    bool isCovered = false;
    bool isQuitRequested = false;
};

State state;
// The two settings in the header are static members outside `State`, so they have to be named here
// to be reset along with it.
const StaticReset reset(state, Application::targetFrameRate, Application::usageReportingEnabled);

// A string view cannot be built from the null that `getenv` gives for an unset variable, so unset
// and empty look the same to callers.
std::string_view Variable(const char* name) {
    const char* const value = std::getenv(name);
    return value ? value : "";
}

template <class... Args>
void NotifyAll(void (Component::*callback)(Args...), Args... args) {
    for (const Ref<Transform>& transform : Scene::FindComponents<Transform>()) {
        // Tested on the reference's own turn, after the callbacks of the objects before it have
        // run.
        if (transform) transform->GetGameObject().Notify(callback, args...);
    }
}

}  // namespace

std::string Application::Version() {
    return BRIMO_VERSION;
}

const std::filesystem::path& Application::DataFolder() {
    return state.dataFolder;
}

std::filesystem::path Application::DefaultDataFolder() {
    const std::filesystem::path base = Variable("XDG_DATA_HOME");
    // An unset variable gives an empty path, which is not absolute, so it falls back like a
    // relative one: with HOME=/home/player the result is /home/player/.local/share/brimo.
    return (base.is_absolute() ? base : std::filesystem::path(Variable("HOME")) / ".local/share") / "brimo";
}

std::filesystem::path Application::ProgramFolder() {
    // The link is read on the first call and the answer kept. If reading throws, nothing is kept
    // and the next call tries again.
    static const std::filesystem::path folder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    return folder;
}

std::filesystem::path Application::AssetsFolder() {
    return ProgramFolder() / "assets";
}

std::filesystem::path Application::StreamingAssetsFolder() {
    // An empty path means "not set", so setting an empty one brings the default back.
    return state.streamingAssetsFolder.empty() ? ProgramFolder() / "baked" : state.streamingAssetsFolder;
}

void Application::SetStreamingAssetsFolder(std::filesystem::path folder) {
    state.streamingAssetsFolder = std::move(folder);
}

Application::Language Application::SystemLanguage() {
    if (state.language) return *state.language;
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        // The first variable that is not empty decides, whatever it holds: LANGUAGE=en_US before
        // LANG=zh_CN.UTF-8 gives English.
        if (!Variable(name).empty())
            return Variable(name).starts_with("zh") ? Language::Chinese : Language::English;
    }
    return Language::English;
}

void Application::SetSystemLanguage(Language language) {
    state.language = language;
}

bool Application::IsEditor() {
    return state.isEditor || Scene::IsEditMode();
}

void Application::SetEditor(bool isEditor) {
    state.isEditor = isEditor;
}

bool Application::IsPlaying() {
    return !Scene::IsEditMode();
}

bool Application::IsPaused() {
    return state.isPaused;
}

void Application::SetPaused(bool isPaused) {
    // The audio is told on every call, changed or not, and before the components are.
    AudioPause::SetInBackground(isPaused);
    // Components know a single background state, which is paused or covered, so a change of one
    // flag is kept from them while the other holds. Cover, pause, uncover, resume sends true at
    // the first step and false at the last. The exchange stands first in the condition so that the
    // flag is stored even when nobody is told.
    if (std::exchange(state.isPaused, isPaused) != isPaused && !state.isCovered)
        NotifyAll(&Component::OnApplicationPause, isPaused);
}

void Application::SetCovered(bool isCovered) {
    if (std::exchange(state.isCovered, isCovered) != isCovered && !state.isPaused)
        NotifyAll(&Component::OnApplicationPause, isCovered);
}

void Application::RequestQuit() {
    state.isQuitRequested = true;
}

bool Application::IsQuitRequested() {
    return state.isQuitRequested;
}

void Application::OpenUrl(const std::string& url) {
    Log::Info("Opening the link '{}'", url);
    // Calling an empty `std::function` throws, hence the test for an opener.
    if (!url.empty() && state.urlOpener) state.urlOpener(url);
}

void Application::SetUrlOpener(std::function<void(const std::string&)> opener) {
    state.urlOpener = std::move(opener);
}

void Application::SetDataFolder(const std::filesystem::path& folder) {
    state.dataFolder = folder;
    // The path is kept even when the folder cannot be created.
    if (!Files::CreateFolder(folder)) Log::Error("Cannot create the data folder {}", folder.string());
}

void Application::NotifyQuit() {
    NotifyAll(&Component::OnApplicationQuit);
}

}  // namespace Brimo
