/*
 * Holds the identity that requests to the game server carry, and moves its three ids and the
 * player's name between memory and the preferences. `Load` has to run before the login data is
 * built, or the install id is still empty. Segment and app version are not stored, so they have to
 * be set again in each session.
 */
#include "economy/backend/BackendCredentials.h"

#include <algorithm>

#include "economy/backend/BackendUtils.h"
#include "economy/social/SocialManager.h"
#include "foundation/GameCommon.h"
#include "foundation/storage/UserPrefs.h"

namespace Brimo {

// Empty text passes, since `all_of` holds for no letters, so an account without a GUID yet is
// accepted. "a-1_b.2" passes, "a b" fails on its space.
bool BackendCredentials::IsAccountId(std::string_view text) {
    const auto isPlain = [](char letter) {
        return (letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z') ||
               (letter >= '0' && letter <= '9') || letter == '-' || letter == '_' || letter == '.';
    };
    return text.size() <= maxIdLength && std::ranges::all_of(text, isPlain);
}

void BackendCredentials::Save() {
    UserPrefs::SetString(ppKeyGUID, guid);
    UserPrefs::SetString(ppKeyInstallID, installID);
    UserPrefs::SetString(ppKeyPlayerName, playerName);
    UserPrefs::SetString(ppKeyRemoteInstallID, remoteInstallID);
}

void BackendCredentials::Load() {
    guid = UserPrefs::GetString(ppKeyGUID);
    installID = UserPrefs::GetString(ppKeyInstallID);
    playerName = UserPrefs::GetString(ppKeyPlayerName);
    remoteInstallID = UserPrefs::GetString(ppKeyRemoteInstallID);
    // Tested before an id is made, as `installID` is filled afterwards.
    areIdsNew = installID.empty();
    if (areIdsNew) installID = remoteInstallID = BackendUtils::GenerateUniqueID();
}

BackendLoginData BackendCredentials::GetBackendLoginData() const {
    // A name that the server refuses would have every request refused.
    return {SocialManager::GetUserId(),
            guid,
            installID,
            GameCommon::FitPlayerName(playerName),
            appVersion,
            segment};
}

BackendCredentials::Snapshot BackendCredentials::DebugGetCredentials() const {
    return {guid, installID, playerName, segment, appVersion, SocialManager::GetUserId(), remoteInstallID};
}

}  // namespace Brimo
