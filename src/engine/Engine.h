#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace Brimo {

/// Runs frames. There is one at a time; when it ends it destroys the scene and puts all statics back, as
/// if the process had ended. It needs no window: time passes only by what `RunFrame` is told.
class Engine {
public:
    /// One frame at 60 frames a second.
    static constexpr double nominalFrame = 1.0 / 60.0;

    struct Options {
        /// Where the player's files live. Created when missing.
        std::filesystem::path dataFolder;
        std::uint64_t seed = 1;
    };

    explicit Engine(const Options& options);
    Engine(const Engine&) = delete;
    ~Engine();

    /// Replaces the scene now, from outside a frame.
    void LoadScene(const std::string& name);
    /// Runs one frame, `realDelta` seconds after the last. `draw` is called when the frame is ready to be
    /// seen.
    void RunFrame(double realDelta = nominalFrame, const std::function<void()>& draw = {});
    /// The orderly end: tells every component and flushes the preferences. Without it the engine's end is
    /// that of a killed process, and what the scene saves while being destroyed never reaches the disk.
    void Quit();

private:
    void RunFixedSteps();
};

}  // namespace Brimo
