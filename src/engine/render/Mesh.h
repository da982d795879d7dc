#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Event.h"
#include "engine/core/Shapes.h"
#include "engine/render/Color32.h"
#include "engine/render/GpuCopy.h"

namespace Brimo {

class Mesh;

/// One submesh of a mesh, placed by a matrix.
struct CombineEntry {
    const Mesh* mesh = nullptr;
    int subMeshIndex = 0;
    Mat4 matrix;
};

/// Triangles over one list of vertices. A triangle's front is the side from which it runs clockwise.
/// Fill the lists, then call `MarkChanged`.
class Mesh : public Asset {
public:
    std::vector<Vec3> vertices;
    /// These are empty, or as long as `vertices`.
    std::vector<Vec3> normals;
    std::vector<Vec2> uv;
    std::vector<Vec2> uv2;
    std::vector<Color32> colors;
    /// For each submesh, three vertex indices a triangle.
    std::vector<std::vector<int>> subMeshes;

    static std::shared_ptr<Mesh> Create(std::string name = "");
    /// One submesh for each entry, or one for all. Only vertices in use are taken over. Throws for a
    /// submesh that does not exist.
    static std::shared_ptr<Mesh> Combine(std::span<const CombineEntry> entries, bool mergeSubMeshes);
    /// A copy that is no resource.
    std::shared_ptr<Mesh> Copy() const;

    int VertexCount() const { return static_cast<int>(vertices.size()); }
    int SubMeshCount() const { return static_cast<int>(subMeshes.size()); }
    int TriangleCount() const;
    /// The indices of all submeshes in a row.
    std::vector<int> AllTriangles() const;
    const Bounds& GetBounds() const;

    void Clear();
    /// Gives each vertex the mean normal of the triangles that use it.
    void RecalculateNormals();
    /// Lets bounds, renderers and colliders know that the lists were edited.
    void MarkChanged();
    /// Grows with every change.
    unsigned Version() const { return version; }
    /// Whether every index names a vertex and every attribute list has a fitting length.
    bool IsWellFormed() const;

    void DescribeFields(Fields& fields) override;
    void OnFieldsLoaded() override;

    Event<> OnChanged;
    mutable GpuCopy gpu;

private:
    /// Makes room for the vertices of all the entries at once.
    void ReserveFor(std::span<const CombineEntry> entries);
    /// `newIndices` is room for numbering the entry's vertices anew.
    void Append(const CombineEntry& entry, std::vector<int>& triangles, std::vector<int>& newIndices);

    mutable Bounds bounds;
    unsigned version = 1;
};

}  // namespace Brimo
