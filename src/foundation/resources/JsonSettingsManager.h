#pragma once

#include <optional>
#include <string>

/// The game's JSON settings texts. Each caller turns the text into its own record.
namespace Brimo::JsonSettingsManager {

inline constexpr const char* defaultLoadPath = "Settings/";
inline constexpr const char* defaultSavePath = "Assets/Resources/Settings/";

/// The text resource `path` + `name`; nothing when there is none. An empty path means the default.
std::optional<std::string> Load(const std::string& name, const std::string& path = "");
/// For authoring: writes `path` + `name` + ".json". The default path stands for the project's own settings
/// folder, where `Load` finds the text again. False, with an error logged, when that fails.
bool Save(const std::string& data, const std::string& name, const std::string& path = "");

}  // namespace Brimo::JsonSettingsManager
