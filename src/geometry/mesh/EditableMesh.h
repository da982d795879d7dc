#pragma once

#include <initializer_list>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Color32.h"
#include "geometry/mesh/MeshStats.h"

namespace Brimo {

class Mesh;

/// A mesh under construction. A triangle (a, b, c) faces along cross(b - a, c - a).
class EditableMesh {
public:
    std::vector<Vec3> vertices;
    std::vector<Vec3> normals;
    std::vector<Vec2> uvs;
    std::vector<Color32> colors32;
    std::vector<std::vector<int>> triangles;  ///< One index list for each submesh.

    explicit EditableMesh(int subMeshCount) : triangles(subMeshCount) {}
    explicit EditableMesh(const Mesh& originalMesh);

    int NextVertexIndex() const { return static_cast<int>(vertices.size()); }
    /// Each gives the new vertex's index. Blended normals are not normalised.
    int AddVertex(Vec3 position, Vec3 normal, Vec2 uv);
    int AddVertexLerp(int vertexIndex0, int vertexIndex1, float lerpFactor);
    int AddVertexMedian(std::initializer_list<int> vertexIndices);
    void AddTriangle(int vertexIndex0, int vertexIndex1, int vertexIndex2, int submeshIndex);
    /// The triangles (a, b, c) and (a, c, d).
    void AddQuad(int a, int b, int c, int d, int submeshIndex);

    Vec3 GetVertex(int vertexIndex) const { return vertices.at(vertexIndex); }
    Vec3 GetNormal(int vertexIndex) const { return normals.at(vertexIndex); }
    Vec2 GetUV(int vertexIndex) const { return uvs.at(vertexIndex); }
    /// Places a point in the texture as it lies in space, relative to the line between two vertices.
    Vec2 CalculateUV(Vec3 vertexPosition, int neighbour1Index, int neighbour2Index, float uvScale) const;

    MeshStats Stats() const;
    /// Replaces all that `mesh` holds, and gives `Stats()`.
    MeshStats ExportTo(Mesh& mesh) const;
};

}  // namespace Brimo
