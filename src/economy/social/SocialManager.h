#pragma once

#include <memory>
#include <string>

#include "economy/social/ISignInService.h"

namespace Brimo {

class SharedData;

/// Signs the player in to the platform, whose id goes to the game server and whose name replaces the default.
class SocialManager : public Object {
public:
    /// A platform id that counts as none.
    static constexpr const char* ignoreGameCenterId = "1000";

    /// Holds until the engine ends. Without a service nobody is ever signed in.
    static void SetService(std::shared_ptr<ISignInService> service);

    static bool IsAuthenticated();
    /// Both are empty while nobody is signed in.
    static std::string GetUserId();
    static std::string GetUserName();

    /// Starts signing in.
    explicit SocialManager(SharedData& shared);

    void OnSocialAuthenticated(bool succes);
    /// Passes the economy's player name through the name check, and on to the server client.
    void CheckPlayerName();

private:
    Ref<SharedData> shared;
};

}  // namespace Brimo
