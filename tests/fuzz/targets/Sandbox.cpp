/*
 * Runs the game's engine for fuzz targets on a temporary folder that this object creates and
 * removes. The constructor installs the log listener and then calls Restart, so startup is already
 * watched for uncaught exceptions. ClearScene loads the empty scene that Restart registers, so it
 * depends on that registration being made anew for each engine.
 */
#include "fuzz/targets/Sandbox.h"

#include <cstdlib>

#include "app/Startup.h"
#include "engine/platform/Files.h"
#include "engine/platform/Settings.h"
#include "engine/scene/GameObject.h"

namespace Brimo {
namespace {

constexpr const char* emptyScene = "Empty";

std::filesystem::path CreateTemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "brimo-fuzz-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("Cannot create " + pattern);
    return pattern;
}

}  // namespace

Sandbox::Sandbox() : folder(CreateTemporaryFolder()) {
    Log::SetListener([this](Log::Severity, std::string_view text) {
        // Later exceptions are dropped until the owner resets the field.
        if (!uncaught && text.starts_with("Uncaught exception")) uncaught = text;
    });
    Restart();
}

Sandbox::~Sandbox() {
    engine.reset();
    // The listener captures this object, so it must go before the object does.
    Log::SetListener(nullptr);
    std::filesystem::remove_all(folder);
}

void Sandbox::Restart(std::optional<std::string_view> preferences) {
    engine.reset();
    Files::ClearFolder(folder);
    // Written before the engine exists, so that the engine finds it when it starts.
    if (preferences) Write("preferences.json", *preferences);
    engine.emplace(Engine::Options{.dataFolder = folder});
    Settings::Set("serverAddress", "");
    SetUpGame();
    Scene::Register(emptyScene, [] {});
}

void Sandbox::ClearScene() {
    engine->LoadScene(emptyScene);
}

void Sandbox::RunFrames(int count) {
    for (int i = 0; i < count; ++i) engine->RunFrame();
}

std::filesystem::path Sandbox::Write(const std::string& name, std::string_view content) const {
    if (!Files::Write(folder / name, content)) throw std::runtime_error("Cannot write " + name);
    return folder / name;
}

}  // namespace Brimo
