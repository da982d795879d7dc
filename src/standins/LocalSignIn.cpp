#include "standins/LocalSignIn.h"

#include "engine/platform/Settings.h"
#include "engine/tween/Tween.h"
#include "foundation/GameCommon.h"

namespace Brimo {
namespace {

/// Seconds; longer than a frame, as a real service would take.
constexpr float answerDelay = 0.03f;

}  // namespace

void LocalSignIn::Authenticate(Callback<bool> onCompleted) {
    Tween::DelayedCall(this, TweenClock::Unscaled, answerDelay, [this, onCompleted] {
        const std::string id = Settings::GetString("signInId");
        std::string name = Settings::GetString("signInName");
        if (name.empty()) name = GameCommon::playerNameDefault;
        user = id.empty() ? std::nullopt : std::optional(User{id, name});
        onCompleted(user.has_value());
    });
}

}  // namespace Brimo
