#pragma once

#include "engine/core/Math.h"

/// Patterns for textures. They take texture coordinates, and repeat seamlessly beyond 0..1.
namespace Brimo::Noise {

/// How many cells a pattern has across and up.
struct Grid {
    int x;
    int y;

    Grid(int both) : Grid(both, both) {}
    Grid(int x, int y) : x(x), y(y) {}
};

/// A fixed random number in 0..1 for each point of a lattice.
float Hash(int x, int y, int seed = 0);
/// Soft blotches, 0..1.
float Smooth(Vec2 uv, Grid cells, int seed = 0);
/// Clouds: blotches with ever finer ones on top, 0..1.
float Fractal(Vec2 uv, Grid cells, int octaves = 4, int seed = 0);

struct Cell {
    float toCenter;  ///< In cells.
    float toEdge;    ///< 0 on the line between two cells: cracks.
    float value;     ///< The same all over one cell, 0..1.
};
/// Irregular tiles.
Cell Cells(Vec2 uv, Grid cells, int seed = 0);

}  // namespace Brimo::Noise
