/*
 * Lists the item classes that a level file can name, with how to make an object of each and where
 * it joins others. LevelFile looks a class up by name, calls its maker with the level's root, and
 * later takes default anchor surfaces from the same entry. The table is constant, so pointers and
 * names taken from it hold for the whole run.
 */
#include "level/files/ItemClass.h"

#include "engine/assets/Resources.h"
#include "engine/core/DataError.h"
#include "level/items/TerrainVariants.h"
#include "level/items/obstacles/LevelMovingPlatform.h"
#include "level/items/obstacles/LevelPushBox.h"

namespace Brimo {
namespace {

using enum ItemClass::Role;

template <class Item>
LevelItem& FromCode(std::string_view name, Transform& root) {
    return GameObject::Create(std::string(name), &root).AddComponent<Item>();
}

// The template must carry a LevelItem, which is what the caller gets.
LevelItem& FromTemplate(std::string_view name, Transform& root) {
    const Ref<GameObject> object = Resources::Instantiate(ItemClass::TemplatePath(name), &root);
    if (!object) throw DataError("there is no template " + ItemClass::TemplatePath(name));
    return *object->GetComponent<LevelItem>();
}

// A surface left out falls back to exit 0 and top -1, so a prop that follows a link must name its
// own anchorSurfaceIndex or be refused. The surfaces of LevelPushBox count when a line names the
// box as its parent, since a Prop does not become the latest track.
constexpr ItemClass classes[]{
    {"LevelTerrain", FromCode<LevelTerrain>, Track, 1, LevelTerrain::topSurface},
    {"LevelTerrainSlippery", FromCode<LevelTerrainSlippery>, Track, 1, LevelTerrain::topSurface},
    {"LevelTerrainTemporary", FromCode<LevelTerrainTemporary>, Track, 1, LevelTerrain::topSurface},
    {"LevelTerrainLink", FromCode<LevelTerrainLink>, Track, 1},
    {"LevelTerrainSlipperyLink", FromCode<LevelTerrainSlipperyLink>, Track, 1},
    {"LevelTerrainTemporaryLink", FromCode<LevelTerrainTemporaryLink>, Track, 1},
    {"LevelTerrainEdge", FromCode<LevelTerrainEdge>, Cap, 1},
    {"LevelTerrainSlipperyEdge", FromCode<LevelTerrainSlipperyEdge>, Cap, 1},
    {"LevelTerrainTemporaryEdge", FromCode<LevelTerrainTemporaryEdge>, Cap, 1},
    {"LevelStart", FromTemplate, Prop},
    {"LevelSpawnpoint", FromTemplate, Prop},
    {"LevelCheckpoint", FromTemplate, Prop},
    {"LevelCheckpointV2", FromTemplate, Prop},
    {"LevelFinish", FromTemplate, Prop},
    {"LevelDebugSpawn", FromTemplate, Prop},
    {"LevelBalancePlatform", FromTemplate, Track, 1, 4},
    {"LevelMovingPlatform", FromCode<LevelMovingPlatform>, Track, 1, 4},
    {"LevelConveyor", FromTemplate, Track, 1, 4},
    {"LevelCollectable", FromTemplate, Prop},
    {"LevelCollectableKey", FromTemplate, Prop},
    {"LevelTrampoline", FromTemplate, Prop},
    {"LevelObjectSpawner", FromTemplate, Prop},
    {"LevelProjectileSpawner", FromTemplate, Prop},
    {"LevelPushBall", FromTemplate, Prop},
    {"LevelPushBox", FromCode<LevelPushBox>, Prop, 1, 1},
};

}  // namespace

std::span<const ItemClass> ItemClass::All() {
    return classes;
}

const ItemClass* ItemClass::Find(std::string_view name) {
    const auto found = std::ranges::find(classes, name, &ItemClass::name);
    return found == std::end(classes) ? nullptr : found;
}

}  // namespace Brimo
