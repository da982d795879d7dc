/*
 * Links the platform's sign-in to the player name held by the economy and the server client.
 * `SetService` has to come before a `SocialManager` is constructed, because the constructor starts
 * signing in only if there is a service. The answer arrives in `OnSocialAuthenticated`, which runs
 * the name check.
 */
#include "economy/social/SocialManager.h"

#include "economy/IEconomy.h"
#include "economy/backend/Backend.h"
#include "engine/core/StaticReset.h"
#include "foundation/GameCommon.h"
#include "foundation/SharedData.h"

namespace Brimo {
namespace {

std::shared_ptr<ISignInService> signInService;
const StaticReset reset(signInService);

std::optional<ISignInService::User> LocalUser() {
    return signInService ? signInService->LocalUser() : std::nullopt;
}

}  // namespace

void SocialManager::SetService(std::shared_ptr<ISignInService> service) {
    signInService = std::move(service);
    // The hook asks at the time of the call, so a user who signs in later is seen without setting
    // it again.
    GameCommon::signedInUserName = [] {
        return IsAuthenticated() ? std::optional(GetUserName()) : std::nullopt;
    };
}

bool SocialManager::IsAuthenticated() {
    return LocalUser().has_value();
}

std::string SocialManager::GetUserId() {
    const auto user = LocalUser();
    // For the id "1000" this is empty, although `IsAuthenticated` is true and the name is still
    // given.
    return user && user->id != ignoreGameCenterId ? user->id : "";
}

std::string SocialManager::GetUserName() {
    const auto user = LocalUser();
    return user ? user->name : "";
}

SocialManager::SocialManager(SharedData& shared) : shared(shared) {
    if (!signInService) return;
    signInService->Activate({.requestServerAuthCode = true, .requestIdToken = true});
    signInService->Authenticate({this, &SocialManager::OnSocialAuthenticated});
}

void SocialManager::OnSocialAuthenticated(bool succes) {
    Log::Info("[Social] Authenticated: {} UserName: {})", succes, GetUserName());
    CheckPlayerName();
}

void SocialManager::CheckPlayerName() {
    if (!shared || !shared->economy) return;
    const std::string name = GameCommon::CheckPlayerName(shared->economy->GetPlayerName());
    shared->economy->SetPlayerName(name);
    // The economy keeps the checked name even when there is no server client to tell.
    if (shared->backend) shared->backend->SetPlayerName(name);
}

}  // namespace Brimo
