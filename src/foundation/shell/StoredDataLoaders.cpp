/*
 * Builds the social manager, the economy and the backend client, and hands each to SharedData for
 * the rest of the game. LoadBackend reads the player's name from the shared economy, so
 * LoadEconomy has to run first.
 */
#include "foundation/shell/StoredDataLoaders.h"

#include "economy/Economy.h"
#include "economy/backend/Backend.h"
#include "economy/backend/BackendProgressManager.h"
#include "economy/save/UserDataHandler.h"
#include "economy/social/SocialManager.h"
#include "engine/platform/Application.h"
#include "foundation/GameCommon.h"
#include "foundation/SharedData.h"
#include "foundation/resources/ResourceHandler.h"
#include "foundation/session/ABTesting.h"

namespace Brimo::StoredDataLoaders {

void LoadSocial(SharedData& shared) {
    shared.SetSocialManager(std::make_shared<SocialManager>(shared));
}

void LoadEconomy(SharedData& shared) {
    // An inventory flagged as corrupted is discarded before the new Economy is created and
    // initialised.
    if (UserDataHandler::corruptedInventoryFound) UserDataHandler::DiscardInventory();
    const auto economy = std::make_shared<Economy>();
    economy->Init();
    shared.SetEconomy(economy);
    // The name is read back, checked and stored again, so LoadBackend later passes on the checked
    // one.
    economy->SetPlayerName(GameCommon::CheckPlayerName(economy->GetPlayerName()));
}

void LoadBackend(SharedData& shared) {
    const Ref<Backend> backend = ResourceHandler::LoadBackend();
    if (!backend) {
        Log::Error("Failed to load backend");
        // Leaves before the progress manager is created, since its Init takes a reference to a
        // live backend.
        return;
    }
    backend->SetLoadingIndicator(nullptr);
    backend->SetAppVersion(Application::Version());
    backend->SetPlayerName(shared.economy->GetPlayerName());
    backend->SetSegment(static_cast<int>(ABTesting::CurrentABTestSegment()));
    shared.SetBackend(backend);

    auto& progressManager = GameObject::Create("Progress Manager").AddComponent<BackendProgressManager>();
    progressManager.Init(*backend);
    shared.SetProgressManager(progressManager);
}

}  // namespace Brimo::StoredDataLoaders
