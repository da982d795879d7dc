/*
 * Keeps the name of a checkpoint's object in step with its number and, when the level is prepared
 * for the game, passes that number to the Checkpoint and adds it to the level's list.
 */
#include "level/items/LevelCheckpoint.h"

#include "gameplay/objects/Checkpoint.h"
#include "level/Level.h"

namespace Brimo {

void LevelCheckpoint::Refresh() {
    UpdateName();
    RefreshLocation();
}

void LevelCheckpoint::SetCheckpointNumber(int number) {
    checkpointNumber = number;
    UpdateName();
}

void LevelCheckpoint::UpdateName() {
    GetGameObject().name = fmt::format("CP {}", checkpointNumber);
}

void LevelCheckpoint::PrepareForGame() {
    Checkpoint& checkpoint = *HandOverLevelObject("Checkpoint").GetComponent<Checkpoint>();
    checkpoint.checkpointNumber = checkpointNumber;
    PreparedLevel().checkpoints.push_back(checkpoint);
    LevelItem::PrepareForGame();
}

}  // namespace Brimo
