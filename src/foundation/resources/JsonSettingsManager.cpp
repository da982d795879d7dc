/*
 * Reads settings texts through the resource system and writes them as plain files. The two
 * directions build their paths differently, as only the writer adds an extension and swaps its
 * default folder for a real one.
 */
#include "foundation/resources/JsonSettingsManager.h"

#include "engine/assets/Resources.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"

namespace Brimo::JsonSettingsManager {

std::optional<std::string> Load(const std::string& name, const std::string& path) {
    return Resources::LoadText((path.empty() ? defaultLoadPath : path) + name);
}

bool Save(const std::string& data, const std::string& name, const std::string& path) {
    const std::string folder = path.empty() ? defaultSavePath : path;
    Log::Info("Writing settings file [{}] to {}", name, folder);
    // Only the default folder is placed under the assets folder. Another is used as given and must
    // end in a slash.
    const std::string prefix =
        folder == defaultSavePath ? (Application::AssetsFolder() / "settings/").string() : folder;
    const std::string file = prefix + name + ".json";
    const bool isWritten = Files::Write(file, data, Files::Access::Everyone);
    if (!isWritten) Log::Error("Cannot write {}: {}", file, Files::LastError());
    return isWritten;
}

}  // namespace Brimo::JsonSettingsManager
