#pragma once

#include "geometry/mesh/Slice2D.h"

namespace Brimo::ShapeFactory2D {

/// The order of the edges in the visible cross-section.
enum TerrainEdge { leftWall, rightWall, leftMargin, rightMargin, top, bottom };

/// The visible track, in four submeshes: walls, margins, top, bottom with its keel.
Slice2D GetTerrainMesh();
/// The plain slab that the sphere rolls on.
Slice2D GetTerrainCollider();

}  // namespace Brimo::ShapeFactory2D
