#pragma once

#include "geometry/mesh/MeshStats.h"

// The earlier cap and link, which are traced from their outline and so cannot continue a neighbour's
// texture. Their submeshes are top, margin, walls and bottom; a collider's top joins its bottom.
namespace Brimo {

class Mesh;

struct GeneratorTerrainEdge_Old {
    int submeshCount = 4;
    float width = 8.0f;
    float cornerRadius = 1.0f;
    float cornerRezolution = 3.0f;

    MeshStats GenerateMesh(Mesh& mesh, bool isCollider) const;
};

struct GeneratorTerrainLink_Old {
    int submeshCount = 4;
    float widthIn = 8.0f;
    float widthOut = 5.0f;
    float cornerRadius = 1.0f;
    float cornerRezolution = 3.0f;

    MeshStats GenerateMesh(Mesh& mesh, bool isCollider) const;
};

}  // namespace Brimo
