#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Engine.h"

namespace Brimo {

/// An engine with the game set up, on a temporary data folder. It lasts for many inputs, since making the
/// content anew costs far more than most of them.
class Sandbox {
public:
    Sandbox();
    ~Sandbox();

    /// A new engine on an empty data folder, or on one that holds this preferences file.
    void Restart(std::optional<std::string_view> preferences = std::nullopt);
    /// Destroys the scene's objects and keeps the assets.
    void ClearScene();
    void RunFrames(int count);
    /// Writes a file into the data folder.
    std::filesystem::path Write(const std::string& name, std::string_view content) const;

    const std::filesystem::path folder;
    std::optional<Engine> engine;
    /// The first exception that left a callback since this was last reset.
    std::optional<std::string> uncaught;
};

}  // namespace Brimo
