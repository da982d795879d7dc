/*
 * Passes the item's difficulty to the key component on the handed-over object and lists that key
 * with the prepared level, before the base class completes the preparation.
 */
#include "level/items/obstacles/LevelCollectableKey.h"

#include "gameplay/objects/CollectableKey.h"
#include "level/Level.h"

namespace Brimo {

void LevelCollectableKey::PrepareForGame() {
    CollectableKey& key = *HandOverLevelObject("CollectableKey").GetComponent<CollectableKey>();
    key.difficulty = difficulty;
    PreparedLevel().collectableKeys.push_back(key);
    LevelItem::PrepareForGame();
}

void LevelCollectableKey::DescribeSettings(Fields& fields) {
    LevelItem::DescribeSettings(fields);
    fields("difficulty", difficulty);
}

}  // namespace Brimo
