#pragma once

#include <string>
#include <string_view>

#include "economy/backend/BackendEnvelope.h"
#include "foundation/IStorable.h"

namespace Brimo {

/// The player's identity on the game server. No setter saves.
class BackendCredentials final : public IStorable {
public:
    static constexpr const char* ppKeyGUID = "UserGUID";
    static constexpr const char* ppKeyInstallID = "UserInstallID";
    static constexpr const char* ppKeyPlayerName = "UserPlayerName";
    static constexpr const char* ppKeyRemoteInstallID = "UserRemoteInstallID";

    /// All that there is to know, for the developer's console.
    struct Snapshot {
        std::string guid;
        std::string installID;
        std::string playerName;
        int segment = 0;
        std::string appVersion;
        std::string gameCenterID;
        std::string remoteInstallID;
    };

    /// Longest account or install id that the server gives.
    static constexpr std::size_t maxIdLength = 64;
    /// Whether the text has the shape of the ids that the server gives: up to `maxIdLength` letters, digits,
    /// dashes, underscores and dots, or nothing.
    static bool IsAccountId(std::string_view text);

    void Save() override;
    /// Makes an install id if none is stored. It becomes permanent with the next `Save`.
    void Load() override;
    /// The latest `Load` made the install id.
    bool AreIdsNew() const { return areIdsNew; }

    void SetAppVersion(std::string value) { appVersion = std::move(value); }
    void SetSegment(int value) { segment = value; }
    void SetPlayerName(std::string value) { playerName = std::move(value); }
    void SetGUID(std::string value) { guid = std::move(value); }
    void SetRemoteInstallID(std::string value) { remoteInstallID = std::move(value); }
    void DebugSetInstallID(const std::string& value) { installID = remoteInstallID = value; }

    BackendLoginData GetBackendLoginData() const;
    Snapshot DebugGetCredentials() const;

private:
    std::string guid;
    std::string installID;
    std::string playerName;
    /// The installation that the server last named as the account's owner.
    std::string remoteInstallID;
    std::string appVersion;
    int segment = 0;
    bool areIdsNew = false;
};

}  // namespace Brimo
