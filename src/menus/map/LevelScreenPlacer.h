#pragma once

#include "engine/core/Color.h"
#include "engine/scene/GameObject.h"
#include "menus/map/Matrix.h"

namespace Brimo {

class LevelSelector;
class Map;

/// Turns the layout into level buttons on a hexagonal grid. It follows the layout in edit mode, and removes
/// itself from a running game.
class LevelScreenPlacer : public Component {
public:
    /// Of a cell, in canvas units.
    static constexpr int radius = 145;

    /// What the buttons were last built from.
    Matrix mapData;
    Ref<Transform> selectorsHolder;
    /// Unset: the one on its own object.
    Ref<Map> map;
    std::vector<Color> backgroundColors;

    /// Rebuilds the buttons, unless the grid is the same.
    void Sync(const Matrix& newMapData, int cellRadius);
    static void DebugMap(const Matrix& grid);

    bool RunsInEditMode() const override { return true; }

private:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnMapUpdate(const Matrix& grid) { Sync(grid, radius); }
    void CreateAndPositionElements(const Matrix& grid, Map& target, int cellRadius);
    LevelSelector& LoadLevelSelectorTemplate();
};

}  // namespace Brimo
