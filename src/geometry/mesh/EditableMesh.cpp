/*
 * Holds a mesh as parallel vertex lists plus one index list for each submesh. New vertices go
 * through AddVertex, which extends the four vertex lists together; an index is valid only while
 * they stay equally long. Triangles then refer to those indices, and ExportTo copies the lists
 * out, leaving this object usable.
 */
#include "geometry/mesh/EditableMesh.h"

#include "engine/render/Mesh.h"
#include "geometry/OrientedPoint.h"

namespace Brimo {

EditableMesh::EditableMesh(const Mesh& originalMesh)
    : vertices(originalMesh.vertices),
      normals(originalMesh.normals),
      uvs(originalMesh.uv),
      colors32(originalMesh.colors),
      triangles(originalMesh.subMeshes) {}

int EditableMesh::AddVertex(Vec3 position, Vec3 normal, Vec2 uv) {
    const int index = NextVertexIndex();
    vertices.push_back(position);
    normals.push_back(normal);
    uvs.push_back(uv);
    colors32.push_back({255, 255, 255, 255});
    return index;
}

// The new vertex is white; the colours of its two sources are not blended.
int EditableMesh::AddVertexLerp(int vertexIndex0, int vertexIndex1, float lerpFactor) {
    const auto blend = [&](const auto& list) {
        return Math::Lerp(list.at(vertexIndex0), list.at(vertexIndex1), lerpFactor);
    };
    return AddVertex(blend(vertices), blend(normals), blend(uvs));
}

// Takes the mean, not the median: heights 0, 0 and 6 give 2. At least one index is needed, as the
// sum is divided by their number.
int EditableMesh::AddVertexMedian(std::initializer_list<int> vertexIndices) {
    const auto average = [&]<class T>(const std::vector<T>& list) {
        T sum(0.0f);
        for (const int index : vertexIndices) sum += list.at(index);
        return sum / static_cast<float>(vertexIndices.size());
    };
    return AddVertex(average(vertices), average(normals), average(uvs));
}

// A bad submesh index throws, but the vertex indices are stored unchecked.
void EditableMesh::AddTriangle(int vertexIndex0, int vertexIndex1, int vertexIndex2, int submeshIndex) {
    std::vector<int>& indices = triangles.at(submeshIndex);
    indices.insert(indices.end(), {vertexIndex0, vertexIndex1, vertexIndex2});
}

void EditableMesh::AddQuad(int a, int b, int c, int d, int submeshIndex) {
    AddTriangle(a, b, c, submeshIndex);
    AddTriangle(a, c, d, submeshIndex);
}

Vec2 EditableMesh::CalculateUV(Vec3 vertexPosition, int neighbour1Index, int neighbour2Index,
                               float uvScale) const {
    const Vec3 origin = GetVertex(neighbour1Index);
    const Vec3 line = GetVertex(neighbour2Index) - origin;
    const OrientedPoint inSpace{
        origin, Math::LookRotation(line, Math::Normalized(Math::Cross(vertexPosition - origin, line)))};

    const auto onGround = [](Vec2 uv) { return Vec3(uv.x, 0.0f, uv.y); };
    const Vec3 uvOrigin = onGround(GetUV(neighbour1Index));
    const OrientedPoint inTexture{uvOrigin, Math::LookRotation(onGround(GetUV(neighbour2Index)) - uvOrigin)};

    const Vec3 placed = inTexture.TransformPoint(inSpace.InverseTransformPoint(vertexPosition) * uvScale);
    return {placed.x, placed.z};
}

MeshStats EditableMesh::Stats() const {
    MeshStats stats{.vertices = NextVertexIndex()};
    for (const std::vector<int>& indices : triangles) stats.triangles += static_cast<int>(indices.size());
    return stats;
}

MeshStats EditableMesh::ExportTo(Mesh& mesh) const {
    mesh.Clear();
    mesh.vertices = vertices;
    mesh.normals = normals;
    mesh.uv = uvs;
    mesh.colors = colors32;
    mesh.subMeshes = triangles;
    mesh.MarkChanged();
    return Stats();
}

}  // namespace Brimo
