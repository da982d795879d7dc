#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace Brimo {

/// The running program and what it knows of the device.
class Application {
public:
    enum class Language { English, Chinese };

    static std::string Version();

    /// The player's files.
    static const std::filesystem::path& DataFolder();
    /// $XDG_DATA_HOME/brimo.
    static std::filesystem::path DefaultDataFolder();
    /// The folder of the running program.
    static std::filesystem::path ProgramFolder();
    /// The texts that people edit: levels, settings, translations, shaders.
    static std::filesystem::path AssetsFolder();
    /// What the build bakes: level bundles, textures and sounds.
    static std::filesystem::path StreamingAssetsFolder();
    static void SetStreamingAssetsFolder(std::filesystem::path folder);

    /// From the locale variables, unless it was set.
    static Language SystemLanguage();
    static void SetSystemLanguage(Language language);

    /// True in edit mode, and in the tool scenes that play as if inside an editor.
    static bool IsEditor();
    static void SetEditor(bool isEditor);
    /// The opposite of edit mode.
    static bool IsPlaying();

    /// Whether the program is in the background. A change is passed to every component.
    static bool IsPaused();
    static void SetPaused(bool isPaused);
    /// A screen that is not the game's lies over it. To components that is the background too, but frames go
    /// on, since they draw that screen.
    static void SetCovered(bool isCovered);

    /// Asks whoever runs the frames to quit after this one.
    static void RequestQuit();
    static bool IsQuitRequested();

    /// Hands a web or mail link to the URL opener. An empty link is only logged.
    static void OpenUrl(const std::string& url);
    /// Until one is set, links are only logged.
    static void SetUrlOpener(std::function<void(const std::string&)> opener);

    /// Wishes of the game. The window shows at most `targetFrameRate` frames a second and never more than
    /// the display does, which is as many as it shows at 0 or below; the engine reports no usage.
    static inline constinit int targetFrameRate = 60;
    static inline constinit bool usageReportingEnabled = true;

private:
    friend class Engine;

    static void SetDataFolder(const std::filesystem::path& folder);
    static void NotifyQuit();
};

}  // namespace Brimo
