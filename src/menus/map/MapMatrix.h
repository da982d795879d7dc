#pragma once

#include <optional>

#include "engine/core/Event.h"
#include "foundation/IStorable.h"
#include "menus/map/Matrix.h"

namespace Brimo {

/// Which level sits in which cell of the map, as assets/settings/MapLayout.json has it.
struct MapLayout {
    static constexpr const char* filename = "MapLayout";

    int rows = 22;
    int columns = 30;
    Matrix mapData{rows, columns};

    /// Nothing without the file. Throws `DataError` for one that is damaged.
    static std::optional<MapLayout> Read();
    void DescribeFields(Fields& fields);
};

/// The layout, open for editing. It is for tools: without a file, it writes an empty one.
class MapMatrix : public MapLayout, public IStorable {
public:
    using MapUpdatedEventHandler = Callback<const Matrix&>;
    /// After every save.
    static inline Event<const Matrix&> OnMapUpdate;

    MapMatrix();

    void Save() override;
    void Load() override;

    const Matrix& GetMap() const { return mapData; }
    int Item(int column, int row) const { return mapData.GetItemAt(row, column); }
    void SetItem(int column, int row, int item) { mapData.SetItemAt(row, column, item); }

    // The neighbouring cell; -1 at the edge.
    int NextItemUp(int column, int row) const { return row == 0 ? -1 : Item(column, row - 1); }
    int NextItemDown(int column, int row) const { return row + 1 == rows ? -1 : Item(column, row + 1); }
    int NextItemLeft(int column, int row) const { return column == 0 ? -1 : Item(column - 1, row); }
    int NextItemRight(int column, int row) const {
        return column + 1 == columns ? -1 : Item(column + 1, row);
    }

    // Only into an empty cell, and without saving.
    void MoveUp(int column, int row);
    void MoveDown(int column, int row);
    void MoveLeft(int column, int row);
    void MoveRight(int column, int row);

private:
    void Move(int column, int row, int toColumn, int toRow);
};

}  // namespace Brimo
