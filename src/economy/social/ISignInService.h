#pragma once

#include <optional>
#include <string>

#include "engine/core/Callback.h"

namespace Brimo {

/// The platform's games service, as far as the game uses it.
class ISignInService {
public:
    struct Configuration {
        bool requestServerAuthCode = false;
        bool forceRefresh = false;
        bool requestIdToken = false;
    };

    struct User {
        std::string id;
        std::string name;
    };

    virtual ~ISignInService() = default;

    virtual void Activate(const Configuration& configuration) = 0;
    /// Answers on a later frame with whether the user is signed in.
    virtual void Authenticate(Callback<bool> onCompleted) = 0;
    /// Nothing while nobody is signed in.
    virtual std::optional<User> LocalUser() const = 0;
};

}  // namespace Brimo
