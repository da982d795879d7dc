#pragma once

#include <vector>

#include "engine/core/Fields.h"

namespace Brimo {

/// A grid of level ids, row after row. 0 is an empty cell.
struct Matrix {
    int rows = 0;
    int columns = 0;
    std::vector<int> array;

    Matrix() = default;
    Matrix(int rows, int columns) : rows(rows), columns(columns), array(rows * columns) {}
    Matrix(int rows, int columns, std::vector<int> array)
        : rows(rows), columns(columns), array(std::move(array)) {}

    /// These two throw for a cell beyond the array.
    int GetItemAt(int i, int j) const { return array.at(GetUnidimensionalIndex(i, j)); }
    void SetItemAt(int i, int j, int value) { array.at(GetUnidimensionalIndex(i, j)) = value; }
    int GetUnidimensionalIndex(int row, int column) const { return column + row * columns; }

    bool Equals(const Matrix& other) const {
        return rows == other.rows && columns == other.columns && array == other.array;
    }
    Matrix Clone() const { return *this; }

    void DescribeFields(Fields& fields) {
        fields("rows", rows);
        fields("columns", columns);
        fields("array", array);
    }
};

}  // namespace Brimo
