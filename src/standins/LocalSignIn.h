#pragma once

#include "economy/social/ISignInService.h"

namespace Brimo {

/// Signs in as the settings "signInId" and "signInName" say. Without an id nobody is signed in.
class LocalSignIn final : public ISignInService, public Object {
public:
    void Activate(const Configuration&) override {}
    void Authenticate(Callback<bool> onCompleted) override;
    std::optional<User> LocalUser() const override { return user; }

private:
    std::optional<User> user;
};

}  // namespace Brimo
