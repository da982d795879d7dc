#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <variant>

#include "app/Startup.h"
#include "engine/platform/Window.h"

namespace Brimo {

/// What the command line asks for.
struct Options {
    /// The command line is answered by a text alone: help, the version, or one line on what is wrong.
    struct Answer {
        std::string text;
        int exitCode = 0;
    };

    Window::Options window{.title = "Brimo Trail"};
    std::filesystem::path dataFolder;
    std::optional<std::string> server;
    std::string scene = mainScene;
    /// For the playtest scene.
    std::optional<std::string> levelFile;
    bool isVerbose = false;

    static std::variant<Options, Answer> Parse(int argc, const char* const* argv);
};

}  // namespace Brimo
