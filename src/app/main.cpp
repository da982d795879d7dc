#include <fmt/format.h>

#include "app/LocalServer.h"
#include "app/Options.h"
#include "engine/Engine.h"
#include "engine/audio/AudioDevice.h"
#include "engine/platform/Files.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Scene.h"

namespace Brimo {
namespace {

void Play(const Options& options) {
    if (!Files::CreateFolder(options.dataFolder))
        throw std::runtime_error(
            fmt::format("Cannot create the data folder '{}'", options.dataFolder.string()));

    // Declared first to outlive the engine, but opened only once the scene is known to exist.
    std::optional<Window> window;
    Engine engine(
        {.dataFolder = options.dataFolder,
         .seed = static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count())});
    if (options.server) Settings::Set("serverAddress", *options.server);
    SetUpGame();

    const std::vector<std::string> scenes = Scene::Names();
    if (std::ranges::count(scenes, options.scene) == 0)
        throw std::runtime_error(
            fmt::format("No scene '{}'; there are: {}", options.scene, fmt::join(scenes, ", ")));
    const LocalServer localServer;
    AudioDevice audioDevice;
    window.emplace(options.window).Run(engine, options.scene);
}

}  // namespace
}  // namespace Brimo

int main(int argc, char** argv) {
    const auto parsed = Brimo::Options::Parse(argc, argv);
    if (const auto* answer = std::get_if<Brimo::Options::Answer>(&parsed)) {
        fmt::print(answer->exitCode == 0 ? stdout : stderr, "{}\n", answer->text);
        return answer->exitCode;
    }
    try {
        Brimo::Play(std::get<Brimo::Options>(parsed));
    } catch (const std::exception& error) {
        fmt::print(stderr, "brimo: {}\n", error.what());
        return 1;
    }
}
