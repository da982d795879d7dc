#pragma once

#include <string>

#include "economy/backend/BackendRecords.h"

namespace Brimo {

class SharedData;
class UserInventory;

/// Looks after the stored progress as a whole: checks it at start-up, and replaces it.
namespace UserDataHandler {

/// The latest check found the inventory or the upload queue damaged.
inline constinit bool corruptedDataFound = false;
/// The latest check found the inventory damaged, or lost with the preferences while uploads wait; the loaders
/// then discard it. A damaged queue costs only itself, and the check has dropped it already.
inline constinit bool corruptedInventoryFound = false;

/// Decides whether the stored progress can be trusted and, if so, brings it up to date.
void CheckUserData();

/// True also when none is stored.
bool IsValidInventory();
/// Whether the queue's index and every queued file are there and whole.
bool IsValidProgression();
/// -1 when there is no stored inventory or it is damaged.
int GetInventoryVersion();

// Each of these three tells whether it changed and saved the inventory.
bool ConvertUserInventory(int currentInventoryVersion);
/// Forgets the times set on another version of their level.
bool CheckLevelVersion();
/// Marks the stars that no longer match their time, for the economy to count anew.
bool CheckStars();

/// Deletes the stored inventory, keeping its text under a backup key. The server's copy may hold more than
/// the new player's inventory that takes its place, so no upload may replace that copy until the player has
/// been offered it.
void DiscardInventory();
/// A damaged inventory was discarded, and the server's copy has not yet been offered.
bool IsAwaitingServerCopy();
/// The player has kept this device's progress over the server's.
void KeepDeviceProgress();

/// Puts the server's copy of the inventory through the checks that a stored one gets at start-up, and forgets
/// the levels that this game does not have.
void CheckServerInventory(UserInventory& serverInventory);
/// Settles a conflict the server's way: its inventory and, unless the conflict is an update, its account id
/// replace ours in one write to the disk, and ours is kept as a backup; then the server is told. The running
/// economy saves no more, so the scene must be reloaded.
void TakeServerProgress(SharedData& shared, LoginConflictType conflictType, const std::string& guid,
                        UserInventory& serverInventory);
/// Forgets the upload queue and every preference. The scene must be reloaded.
void ResetProgress(SharedData& shared);

}  // namespace UserDataHandler

}  // namespace Brimo
