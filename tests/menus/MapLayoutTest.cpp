/*
 * Checks the map's layout as a grid of level numbers, where 0 is an empty cell: the game's own
 * grid, moves within one, the refusal of a damaged one and the placing of level selectors from it.
 * MapMatrix reads the layout when it is built, so a test that supplies its own text must add it
 * first.
 */
#include "economy/EconomyConfig.h"
#include "engine/assets/Resources.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/DataError.h"
#include "menus/map/LevelScreenPlacer.h"
#include "menus/map/Map.h"
#include "menus/map/MapMatrix.h"
#include "support/GameTest.h"

namespace Brimo {
namespace {

using MapLayoutTest = GameTest;

TEST_F(MapLayoutTest, HasEveryLevelOnce) {
    std::vector<int> levels = MapLayout::Read().value().mapData.array;
    std::erase(levels, 0);
    std::ranges::sort(levels);
    // Sorted and without zeros, the grid must equal 1 to the count, so a missing level and a
    // doubled one both fail.
    std::vector<int> all(EconomyConfig::levelsCount);
    std::iota(all.begin(), all.end(), 1);
    EXPECT_EQ(levels, all);
}

TEST_F(MapLayoutTest, MovesStopAtEdgesAndOtherLevels) {
    Resources::AddText("Settings/MapLayout",
                       R"({"rows":2,"columns":2,"mapData":{"rows":2,"columns":2,"array":[1,2,0,0]}})");
    MapMatrix layout;
    // The arguments are column and row. Level 1 is held by two edges and by level 2 beside it.
    // Level 2 goes down from (1, 0) to (1, 1), where the second MoveDown meets the bottom edge.
    layout.MoveUp(0, 0);
    layout.MoveLeft(0, 0);
    layout.MoveRight(0, 0);
    layout.MoveDown(1, 0);
    layout.MoveDown(1, 1);
    EXPECT_THAT(layout.GetMap().array, testing::ElementsAre(1, 0, 0, 2));
}

TEST_F(MapLayoutTest, ADamagedLayoutIsRefusedRatherThanReplaced) {
    Resources::AddText("Settings/MapLayout", R"({"mapData":{"rows":2,"columns":2,"array":[1]}})");
    EXPECT_THROW(MapMatrix(), DataError);
}

TEST_F(MapLayoutTest, ThePlacerFollowsTheLayoutOnlyWhenItChanges) {
    Scene::SetEditMode(true);
    const GameObject& root = GameObject::Build("Map", [](GameObject& object) {
        object.AddComponent<Map>();
        object.AddComponent<LevelScreenPlacer>().selectorsHolder =
            object.AddChild<RectTransform>("Levels").GetTransform();
    });
    const Map& map = *root.GetComponent<Map>();
    const Matrix grid(2, 2, {0, 1, 0, 2});
    MapMatrix::OnMapUpdate.Raise(grid);
    // Survives the second, equal grid only if the selectors are not rebuilt. The count of two
    // children shows that none were added either.
    const Ref<LevelSelector> second = map.levelSelectors.at(2);
    MapMatrix::OnMapUpdate.Raise(grid);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->GetTransform().GetParent()->ChildCount(), 2);
    EXPECT_THAT(RectTransform::Of(*second).GetAnchoredPosition(), IsNear(Vec2(797.5f, -251.147f), 0.01f));
}

}  // namespace

}  // namespace Brimo
