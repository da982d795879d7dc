/*
 * Answers questions about the machine from the settings, with a fallback where a setting is empty
 * or unknown. Nothing is stored here between calls.
 */
#include "engine/platform/Device.h"

#include "engine/core/Enum.h"
#include "engine/platform/Application.h"
#include "engine/platform/Cipher.h"
#include "engine/platform/Files.h"
#include "engine/platform/Settings.h"

namespace Brimo::Device {

Platform GetPlatform() {
    // A text that names no platform is treated like a missing one.
    return ParseEnum<Platform>(Settings::GetString("platform")).value_or(Platform::LinuxPlayer);
}

std::string Model() {
    const std::string model = Settings::GetString("deviceModel");
    return model.empty() ? "PC" : model;
}

bool IsNetworkReachable() {
    return !Settings::GetBool("offline");
}

std::string UniqueIdentifier() {
    // Without a readable machine id the path of the data folder is hashed instead, so that folder
    // must be set by then.
    return Cipher::Md5Hex("brimo:" +
                          Files::Read("/etc/machine-id").value_or(Application::DataFolder().string()));
}

std::optional<AdvertisingId> GetAdvertisingId() {
    const std::string id = Settings::GetString("advertisingId");
    if (id.empty()) return std::nullopt;
    return AdvertisingId{id, Settings::GetBool("adTracking")};
}

}  // namespace Brimo::Device
