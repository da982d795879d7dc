#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/core/Time.h"
#include "engine/platform/Settings.h"

/// Where the game server is. An operation's address is the base followed by its path.

namespace Brimo::BackendConfig {

/// The setting that holds the base address. Without one, every request fails.
inline constexpr const char* addressSetting = "serverAddress";

/// Whether the text is an http:// or https:// address with a host, free of spaces and control characters.
inline bool IsServerAddress(std::string_view text) {
    for (const std::string_view scheme : std::array<std::string_view, 2>{"http://", "https://"}) {
        if (!text.starts_with(scheme)) continue;
        const std::string_view rest = text.substr(scheme.size());
        return !rest.empty() && rest.front() != '/' && std::ranges::none_of(rest, [](unsigned char letter) {
            return letter <= ' ' || letter == 0x7f;
        });
    }
    return false;
}

/// Ends in "/" whether or not the setting does, since the paths are joined straight to it.
inline std::string urlBaseLive() {
    std::string address = Settings::GetString(addressSetting);
    if (!address.empty() && !address.ends_with('/')) address += '/';
    return address;
}
/// There is no separate test server at present.
inline std::string urlBaseTest() {
    return urlBaseLive();
}
inline std::string urlBase() {
    return urlBaseLive();
}

/// Seconds on the wall clock to reach the server, and for the whole of a request and its reply. Tests may
/// shorten them.
inline constinit double connectSeconds = 10.0;
inline constinit double requestSeconds = 60.0;
/// Bytes. The longest reply that the game is sent, a race of ten minutes, takes at most some 330 KB.
inline constexpr std::size_t maxReplyBytes = 4 << 20;
/// The HTTP status with which the server refuses the UserData block of a request, whatever the operation:
/// such a refusal concerns the account, not what the request carries, and is no reason to drop an upload.
/// Others that say what was refused are 400.
inline constexpr int accountRefusedStatus = 403;
/// Milliseconds. The game stops a run in the frame that passes ten minutes, and no frame counts for more than
/// the engine's longest, so no race takes longer than this.
inline constexpr int longestRaceTime = 600'000 + static_cast<int>(Time::maxFrameDelta * 1000);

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
