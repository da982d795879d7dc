/*
 * Builds the map's level buttons from a grid of level ids. Enabling it in edit mode syncs once and
 * then subscribes to layout updates, which go through Sync as well. A changed grid discards the
 * old buttons, then each nonzero cell gets an instantiated selector that is placed and registered
 * with the map.
 */
#include "menus/map/LevelScreenPlacer.h"

#include "engine/assets/Resources.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/Log.h"
#include "foundation/util/TransformUtils.h"
#include "menus/map/Map.h"
#include "menus/map/MapMatrix.h"

namespace Brimo {
namespace {

/// From the top left corner of the grid. Odd rows sit between the columns of the even ones.
Vec2 CellPosition(int row, int column, float radius) {
    constexpr float rootOfThree = 1.7320508f;
    // With radius 145, row 1 and column 2 give x = 145 * (1 + 6 + 1.5) = 1232.5 and y = -145 *
    // 1.7320508, about -251.1; y falls because rows run downwards.
    return radius * Vec2(1.0f + 3.0f * column + 1.5f * (row % 2), -(row + 1) * rootOfThree / 2.0f);
}

}  // namespace

void LevelScreenPlacer::OnWake() {
    if (backgroundColors.empty()) {
        for (const std::uint32_t rgb :
             {0x000000, 0x6e6d95, 0x7d5b48, 0xc16a6e, 0xd7a340, 0x82b1cf, 0x538b75}) {
            backgroundColors.push_back(Color::Hex(rgb));
        }
    }
    if (!map) map = GetComponent<Map>();
    if (!Scene::IsEditMode()) Scene::Destroy(this);
}

void LevelScreenPlacer::OnEnable() {
    if (!Scene::IsEditMode()) return;
    Sync(MapMatrix().GetMap(), radius);
    MapMatrix::OnMapUpdate.Add(this, &LevelScreenPlacer::OnMapUpdate);
}

void LevelScreenPlacer::OnDisable() {
    MapMatrix::OnMapUpdate.Remove(this, &LevelScreenPlacer::OnMapUpdate);
}

void LevelScreenPlacer::Sync(const Matrix& newMapData, int cellRadius) {
    if (newMapData.Equals(mapData)) return;
    mapData = newMapData.Clone();
    CreateAndPositionElements(mapData, *map, cellRadius);
}

void LevelScreenPlacer::CreateAndPositionElements(const Matrix& grid, Map& target, int cellRadius) {
    TransformUtils::DestroyImmediateChildren(*selectorsHolder);
    // Slots are indexed by level id and number rows * columns, so a 2 by 3 grid takes ids up to 5,
    // and RegisterLevelSelector throws for 6.
    target.ClearLevelSelectors(grid.rows * grid.columns);
    for (int row = 0; row < grid.rows; ++row) {
        for (int column = 0; column < grid.columns; ++column) {
            const int levelID = grid.GetItemAt(row, column);
            if (levelID == 0) continue;
            LevelSelector& selector = LoadLevelSelectorTemplate();
            // The id must be set before RegisterLevelSelector, which reads it to choose the slot.
            selector.SetLevelID(levelID);
            selector.SetupForScreenPlacing(levelID);
            RectTransform::Of(selector).SetAnchoredPosition(
                CellPosition(row, column, static_cast<float>(cellRadius)));
            target.RegisterLevelSelector(selector);
        }
    }
    // The loop created the buttons in grid order, so their sibling order is redone by id.
    target.OrderLevelSelectors();
}

LevelSelector& LevelScreenPlacer::LoadLevelSelectorTemplate() {
    return *Resources::Instantiate("Prefabs/_MenuUI/_Map/LevelSelector", selectorsHolder.Get())
                ->GetComponent<LevelSelector>();
}

void LevelScreenPlacer::DebugMap(const Matrix& grid) {
    std::string text = fmt::format(" {}\n", grid.rows);
    for (int row = 0; row < grid.rows; ++row) {
        for (int column = 0; column < grid.columns; ++column)
            text += fmt::format("{}  ", grid.GetItemAt(row, column));
        text += '\n';
    }
    Log::Info("{}", text);
}

}  // namespace Brimo
