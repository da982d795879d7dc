/*
 * Turns the command line into either filled-in Options or an Answer, whose text and exit code end
 * the program. The option callbacks run inside `parser.parse` and write into the one local
 * `options`. The Parse helpers report bad text by throwing CLI errors, which land in the same
 * catch chain as the library's own. Checks that need two options at once wait until parsing is
 * done, but stay within that try.
 */
#include "app/Options.h"

#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "app/Scenes.h"
#include "economy/backend/BackendConfig.h"
#include "engine/core/Strings.h"
#include "engine/platform/Application.h"

namespace Brimo {

namespace {

// Differs from the 1 that main returns when the game itself throws.
constexpr int usageError = 2;
constexpr const char* playtestScene = "playtest";

// Both bounds are allowed. A side that is no number becomes 0, which falls below the smallest and
// so needs no check of its own.
void ParseSize(const std::string& text, Window::Options& window) {
    constexpr int smallest = 180;
    constexpr int largest = 8192;
    const auto sides = Strings::Split(text, 'x');
    window.width = Strings::ParseInt(sides.front()).value_or(0);
    window.height = Strings::ParseInt(sides.back()).value_or(0);
    // Without the count, "720" would pass as 720x720, since front and back are then the same part,
    // and "800x5x600" would pass as 800x600.
    if (sides.size() != 2 || std::min(window.width, window.height) < smallest ||
        std::max(window.width, window.height) > largest)
        throw CLI::ValidationError(
            "--size", fmt::format("'{}' is not WxH with sides of {} to {}", text, smallest, largest));
}

// Empty text is let through and stays distinct from no option: Play writes an empty server over
// the saved address, whereas for the game itself an absent one leaves the setting alone.
std::string ParseServer(const std::string& text) {
    if (text.empty() || BackendConfig::IsServerAddress(text)) return text;
    throw CLI::ValidationError("--server", fmt::format("'{}' is not an http:// or https:// address", text));
}

// Play dereferences the result of `SceneEntry::Find` without a check, so an unknown name has to be
// refused here.
std::string ParseScene(const std::string& name) {
    if (SceneEntry::Find(name)) return name;
    throw CLI::ValidationError("--scene", fmt::format("there is no scene '{}'", name));
}

std::string ListScenes() {
    std::string list = "Scenes (each tool keeps its files under tools/ in the data folder):";
    for (const SceneEntry& scene : SceneEntry::All())
        list += fmt::format("\n  {:28}{}", scene.name, scene.description);
    return list;
}

}  // namespace

std::variant<Options, Options::Answer> Options::Parse(int argc, const char* const* argv) {
    Options options;
    // Holds the default before parsing, so it stands unless `--data-dir` replaces it.
    std::string dataFolder = Application::DefaultDataFolder();

    CLI::App parser("Brimo Trail: drag to steer a sphere over floating tracks, against the clock.", "brimo");
    parser.set_version_flag("--version", "Brimo Trail " + Application::Version());
    parser.add_option("--data-dir", dataFolder, "Where progress and settings are kept")->option_text("DIR");
    parser
        .add_option_function<std::string>(
            "--size", [&](const std::string& text) { ParseSize(text, options.window); },
            "The window's size (1280x720)")
        ->option_text("WxH");
    parser.add_flag("--fullscreen", options.window.isFullscreen, "Fill the screen");
    parser
        .add_option_function<std::string>(
            "--server", [&](const std::string& text) { options.server = ParseServer(text); },
            "The server for leaderboards and cloud saves")
        ->option_text("URL");
    parser
        .add_option_function<std::string>(
            "--scene", [&](const std::string& name) { options.scene = ParseScene(name); },
            "Start in another scene than the game")
        ->option_text("NAME");
    parser.add_option("--level", options.levelFile, "Playtest a level file")->option_text("FILE");
    parser.add_flag("--verbose", options.isVerbose, "Print the whole log");
    parser.footer(ListScenes());

    try {
        parser.parse(argc, argv);
        // The scene's default is not empty, so the count tells whether one was asked for.
        // `--level` alone switches to playtest; with `--scene dev` it is left as it is and refused
        // below.
        if (options.levelFile && parser.count("--scene") == 0) options.scene = playtestScene;
        if (options.levelFile && options.scene != playtestScene)
            throw CLI::ValidationError("--level", "only the playtest scene opens level files");
    } catch (const CLI::CallForHelp&) {
        // Help and version are ParseErrors too, so they must be caught before the general case, or
        // they would come out as usage errors. The text is trimmed because main adds the line's
        // end.
        return Answer{std::string(Strings::Trim(parser.help()))};
    } catch (const CLI::CallForVersion& version) {
        return Answer{version.what()};
    } catch (const CLI::ParseError& error) {
        return Answer{fmt::format("brimo: {} (see --help)", error.what()), usageError};
    }
    options.dataFolder = dataFolder;
    return options;
}

}  // namespace Brimo
