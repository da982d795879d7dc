#pragma once

#include <span>
#include <vector>

#include "engine/render/Batch.h"
#include "engine/render/Mesh.h"
#include "engine/render/private/GlContext.h"

namespace Brimo {

/// A run of a mesh's indices.
struct IndexRange {
    int first = 0;
    int count = 0;

    auto operator<=>(const IndexRange&) const = default;
};

/// The first three rows of an object's matrix, as the vertex shader gets them.
using InstancePose = std::array<Vec4, 3>;
InstancePose ToInstancePose(const Mat4& matrix);

class GpuMesh : public GpuCopy::Data {
public:
    /// A few hundred triangles of a submesh, which can be culled by themselves.
    struct Chunk {
        IndexRange range;
        Bounds bounds;
    };

    /// Uploads the mesh when it is new or has changed. A malformed mesh is logged and has no submeshes.
    static const GpuMesh& Of(const Mesh& mesh);

    explicit GpuMesh(const Mesh& mesh);

    const std::vector<std::vector<Chunk>>& SubMeshes() const { return subMeshes; }
    std::size_t ChunkCount() const;
    /// Draws once for each of `count` poses that `poses` holds from `firstPose` on.
    void Draw(IndexRange range, GLuint poses, int firstPose, int count) const;

private:
    unsigned version;
    std::vector<std::vector<Chunk>> subMeshes;
    GlVertexArray layout;
    GlBuffer vertices;
    GlBuffer indices;
};

/// The buffers that batches are streamed through.
class GpuBatches {
public:
    GpuBatches();

    void Upload(const BatchList& list);
    void Draw(IndexRange range) const;

private:
    GlVertexArray layout;
    GlBuffer vertices;
    GlBuffer indices;
};

template <class T>
void UploadTo(GLenum target, GLuint buffer, const std::vector<T>& list, GLenum usage) {
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(list.size() * sizeof(T)), list.data(), usage);
}

}  // namespace Brimo
