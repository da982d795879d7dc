#pragma once

namespace Brimo {

class SharedData;

/// The loading steps that bring up the player's progress, in their order. They follow the save-data check.
namespace StoredDataLoaders {

void LoadSocial(SharedData& shared);
void LoadEconomy(SharedData& shared);
/// When the client cannot be made, that is logged and the game goes on without it and the upload queue.
void LoadBackend(SharedData& shared);

}  // namespace StoredDataLoaders

}  // namespace Brimo
