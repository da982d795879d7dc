#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/audio/AudioCapture.h"
#include "engine/scene/GameObject.h"
#include "foundation/SharedData.h"
#include "server/GameServer.h"

namespace Brimo {

/// The game did not do what a script, or the monkey, expected of it.
class DriveFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The real game without a window, on the virtual clock, with a server of its own. It can be started and
/// ended many times, as on several devices. Running a frame throws if an unexpected error was logged.
class Playthrough : public Object {
public:
    /// These count from the next start on.
    std::string device = "device";
    std::map<std::string, std::string> settings;
    bool speaksChinese = false;
    std::uint64_t seed = 1;

    /// While it is set, the game's sound is recorded.
    std::optional<AudioCapture> recording;

    /// Called before every frame.
    Event<> OnFrame;
    /// If set, it runs each frame, and may draw or time it.
    std::function<void(Engine&)> frameRunner;

    /// Without a folder it takes a temporary one. With an address it runs no server.
    explicit Playthrough(std::filesystem::path folder = {}, std::optional<std::string> serverAddress = {});
    ~Playthrough() override;

    /// Loads a scene; the game's own is run until the map can be used.
    void Start(const std::string& scene);
    void Quit();
    void Kill() { engine.reset(); }
    bool IsRunning() const { return engine.has_value(); }

    void Resize(int width, int height);
    /// A server that is off refuses connections.
    void SetServerRunning(bool isRunning);

    void RunFrames(int count = 1);
    void RunSeconds(double seconds);
    /// False when the time ran out first.
    bool RunUntil(const std::function<bool()>& condition, double seconds);

    /// Unset while the game has not started.
    Ref<SharedData> Shared() const;
    /// The class name of the current state; empty without one.
    std::string StateName() const;

    /// From now on, errors that contain `text` are no failure.
    void AllowError(std::string text) { allowedErrors.push_back(std::move(text)); }
    /// Whether a line contained `text`. If so, it and all before it are forgotten.
    bool TakeLogLine(std::string_view text);
    void ThrowIfErrorLogged();

private:
    void OnLog(Log::Severity severity, std::string_view text);

    std::filesystem::path folder;
    bool ownsFolder;
    std::string address;
    std::optional<GameServer> server;
    std::optional<LoopbackListener> listener;
    std::optional<Engine> engine;
    glm::ivec2 size{1280, 720};

    std::vector<std::string> allowedErrors;
    std::vector<std::string> lines;
    std::optional<std::string> unexpectedError;
};

}  // namespace Brimo
