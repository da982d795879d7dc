#pragma once

#include <string>

#include "engine/platform/Settings.h"

/// Where the game server is. An operation's address is the base followed by its path.

namespace Brimo::BackendConfig {

/// The setting that holds the base address, which ends in "/". Without one, every request fails.
inline constexpr const char* addressSetting = "serverAddress";

inline std::string urlBaseLive() {
    return Settings::GetString(addressSetting);
}
/// There is no separate test server at present.
inline std::string urlBaseTest() {
    return urlBaseLive();
}
inline std::string urlBase() {
    return urlBaseLive();
}

inline constexpr const char* urlGetTime = "api/gettime";
inline constexpr const char* urlSaveInventory = "api/saveinventory";
inline constexpr const char* urlSaveProgress = "api/saveprogress";
inline constexpr const char* urlCheckConflict = "api/checkconflict";
inline constexpr const char* urlSolveConflict = "api/solveconflict";
inline constexpr const char* urlSaveRace = "api/saverace";
inline constexpr const char* urlGetRace = "api/getrace";
inline constexpr const char* urlGetLeaderboard = "api/getleaderboard";
inline constexpr const char* urlGetFastestRace = "api/getfastestrace";

}  // namespace Brimo::BackendConfig
