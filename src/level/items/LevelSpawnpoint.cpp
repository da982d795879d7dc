/*
 * Names the item after its number and, when the level is prepared, fills in the Spawnpoint
 * component of its level object and adds it to the level's list.
 */
#include "level/items/LevelSpawnpoint.h"

#include "gameplay/objects/Spawnpoint.h"
#include "level/Level.h"

namespace Brimo {

void LevelSpawnpoint::Refresh() {
    UpdateName();
    RefreshLocation();
}

void LevelSpawnpoint::SetSpawnpointNumber(int number) {
    spawnpointNumber = number;
    UpdateName();
}

void LevelSpawnpoint::UpdateName() {
    GetGameObject().name = fmt::format("SP {}", spawnpointNumber);
}

void LevelSpawnpoint::PrepareForGame() {
    Spawnpoint& spawnpoint = *HandOverLevelObject("Spawnpoint").GetComponent<Spawnpoint>();
    spawnpoint.spawnpointNumber = spawnpointNumber;
    // Without an arrow, the component keeps the spawnPoint it already has.
    spawnpoint.spawnPoint = TakeArrow().value_or(spawnpoint.spawnPoint);
    PreparedLevel().spawnpoints.push_back(spawnpoint);
    LevelItem::PrepareForGame();
}

}  // namespace Brimo
