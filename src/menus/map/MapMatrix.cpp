/*
 * Loads a grid of level ids from the settings, checks its shape, and lets a tool shift ids between
 * neighbouring cells. Construction loads at once; later moves stay in memory until `Save` writes
 * them and tells the listeners.
 */
#include "menus/map/MapMatrix.h"

#include "engine/core/DataError.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "foundation/resources/JsonSettingsManager.h"

namespace Brimo {

std::optional<MapLayout> MapLayout::Read() {
    const std::optional<std::string> text = JsonSettingsManager::Load(filename);
    if (!text) return {};
    auto layout = Json::FromText<MapLayout>(*text);
    const Matrix& grid = layout.mapData;
    // The product is taken in 64 bits because two large ints could overflow. A grid of 22 x 30
    // needs exactly 660 cells.
    if (grid.rows < 0 || std::int64_t{grid.rows} * grid.columns != std::ssize(grid.array)) {
        throw DataError("MapLayout: the array does not have rows x columns cells");
    }
    return layout;
}

void MapLayout::DescribeFields(Fields& fields) {
    fields("rows", rows);
    fields("columns", columns);
    fields("mapData", mapData);
}

MapMatrix::MapMatrix() {
    MapMatrix::Load();
}

void MapMatrix::Save() {
    JsonSettingsManager::Save(Json::ToText<MapLayout>(*this), filename);
    OnMapUpdate.Raise(mapData);
}

void MapMatrix::Load() {
    // A damaged file throws here, before the assignment and the save below, so it isn't replaced
    // by an empty grid.
    const std::optional<MapLayout> stored = Read();
    MapLayout::operator=(stored.value_or(MapLayout()));
    if (stored) return;
    Log::Info("MapLayout file not found. Empty (all zeros) map layout file created.");
    Save();
}

// The edge reads as -1 and a level as its id, so the test for 0 refuses both.
void MapMatrix::MoveUp(int column, int row) {
    if (NextItemUp(column, row) == 0) Move(column, row, column, row - 1);
}

void MapMatrix::MoveDown(int column, int row) {
    if (NextItemDown(column, row) == 0) Move(column, row, column, row + 1);
}

void MapMatrix::MoveLeft(int column, int row) {
    if (NextItemLeft(column, row) == 0) Move(column, row, column - 1, row);
}

void MapMatrix::MoveRight(int column, int row) {
    if (NextItemRight(column, row) == 0) Move(column, row, column + 1, row);
}

void MapMatrix::Move(int column, int row, int toColumn, int toRow) {
    // The id is copied before its old cell is cleared, or it would be lost.
    SetItem(toColumn, toRow, Item(column, row));
    SetItem(column, row, 0);
}

}  // namespace Brimo
