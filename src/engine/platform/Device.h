#pragma once

#include <optional>
#include <string>

/// What the program can tell of the machine. Each fact can be overridden by the setting named with it.
namespace Brimo::Device {

enum class Platform { LinuxPlayer, Android, IPhonePlayer, OSXPlayer };

/// "platform".
Platform GetPlatform();
/// "deviceModel".
std::string Model();
/// False with "offline". Otherwise the network counts as there, and a transfer finds out for itself.
bool IsNetworkReachable();
/// The same on every launch. It is a digest, and gives nothing of the machine away.
std::string UniqueIdentifier();

struct AdvertisingId {
    std::string id;
    bool allowsTracking = false;
};
/// "advertisingId" and "adTracking". A desktop has none of its own.
std::optional<AdvertisingId> GetAdvertisingId();

}  // namespace Brimo::Device
