/*
 * Puts geometry into OpenGL buffers in two ways. A GpuMesh holds one mesh, cut into chunks and
 * drawn as instances whose poses come from another buffer; GpuBatches holds a list of finished
 * vertices that is uploaded anew. Both number their attributes alike and keep the setup in a
 * vertex array, which has to be bound before index buffers and attributes are touched, because it
 * records them.
 */
#include "engine/render/private/GpuMesh.h"

#include "engine/core/Log.h"

namespace Brimo {

namespace {

// A multiple of 3, so that no triangle is split: 576 indices are 192 triangles.
constexpr int chunkIndices = 3 * 192;

/// As in assets/shaders/Include/Common.glsl.
enum Attribute : GLuint { position, color, uv, normal, uv2, pose0, extra0 = pose0 + 3 };

// Written byte for byte into the buffer. Interleave fills it by position, so a change in the order
// of members must be made there too.
struct MeshVertex {
    Vec3 position;
    Color32 color;
    Vec2 uv;
    Vec3 normal;
    Vec2 uv2;
};

// With a buffer bound, OpenGL takes a byte offset in the guise of a pointer.
const void* Offset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

// Reads from whichever buffer is bound to GL_ARRAY_BUFFER at the call, so bind that first. Types
// other than float are normalised: a colour byte of 255 arrives as 1.0.
template <class Vertex>
void Describe(GLuint attribute, int size, std::size_t offset, GLenum type = GL_FLOAT) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, size, type, type != GL_FLOAT, sizeof(Vertex), Offset(offset));
}

template <class Vertex>
void DescribeCommon() {
    Describe<Vertex>(position, 3, offsetof(Vertex, position));
    Describe<Vertex>(color, 4, offsetof(Vertex, color), GL_UNSIGNED_BYTE);
    Describe<Vertex>(uv, 2, offsetof(Vertex, uv));
}

void Interleave(const Mesh& mesh, std::span<MeshVertex> packed) {
    for (std::size_t i = 0; i < packed.size(); ++i) {
        // An optional list must be empty or as long as the vertices; an empty one gives the same
        // value for each vertex.
        const auto from = [i]<class T>(const std::vector<T>& list, T otherwise = {}) {
            return list.empty() ? otherwise : list[i];
        };
        packed[i] = {mesh.vertices[i], from(mesh.colors), from(mesh.uv), from(mesh.normals, Dir::up),
                     from(mesh.uv2)};
    }
}

/// Vertices are packed straight into the buffer's storage, with no copy of a large mesh on the way.
void UploadVertices(GLuint buffer, const Mesh& mesh) {
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    const std::size_t count = mesh.vertices.size();
    const auto bytes = static_cast<GLsizeiptr>(count * sizeof(MeshVertex));
    glBufferData(GL_ARRAY_BUFFER, bytes, nullptr, GL_STATIC_DRAW);
    // Mapping a range of length 0 is an error in OpenGL.
    if (count == 0) return;
    void* const storage =
        glMapBufferRange(GL_ARRAY_BUFFER, 0, bytes, GL_MAP_WRITE_BIT | GL_MAP_INVALIDATE_BUFFER_BIT);
    if (storage) {
        Interleave(mesh, {static_cast<MeshVertex*>(storage), count});
        if (glUnmapBuffer(GL_ARRAY_BUFFER)) return;
    }
    // A buffer that cannot be mapped, or whose contents were lost, is filled from a copy.
    std::vector<MeshVertex> packed(count);
    Interleave(mesh, packed);
    glBufferData(GL_ARRAY_BUFFER, bytes, packed.data(), GL_STATIC_DRAW);
}

/// Sub-meshes go straight from their own lists, one after another, with no joined copy of a large mesh.
void UploadIndices(GLuint buffer, const Mesh& mesh) {
    // This binding is stored in the current vertex array, so the mesh's own must be bound by now.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffer);
    std::size_t count = 0;
    for (const std::vector<int>& triangles : mesh.subMeshes) count += triangles.size();
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(count * sizeof(int)), nullptr,
                 GL_STATIC_DRAW);
    // Counts bytes: after a sub-mesh of 6 indices, the next begins at 24.
    std::size_t first = 0;
    for (const std::vector<int>& triangles : mesh.subMeshes) {
        const auto bytes = static_cast<GLsizeiptr>(triangles.size() * sizeof(int));
        if (bytes > 0)
            glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLintptr>(first), bytes, triangles.data());
        first += static_cast<std::size_t>(bytes);
    }
}

}  // namespace

// GLM stores columns, so the transpose makes the rows addressable. The fourth row is dropped,
// which is right only for an affine matrix, where it is 0, 0, 0, 1.
InstancePose ToInstancePose(const Mat4& matrix) {
    const Mat4 rows = glm::transpose(matrix);
    return {rows[0], rows[1], rows[2]};
}

const GpuMesh& GpuMesh::Of(const Mesh& mesh) {
    auto& data = mesh.gpu.data;
    // A new version replaces the old copy, so a reference from an earlier call must not be kept
    // across a change of the mesh.
    if (!data || static_cast<GpuMesh&>(*data).version != mesh.Version())
        data = std::make_unique<GpuMesh>(mesh);
    return static_cast<GpuMesh&>(*data);
}

GpuMesh::GpuMesh(const Mesh& mesh) : version(mesh.Version()) {
    // The mesh is left without chunks, so there is nothing to draw. Its version is already stored,
    // so Of does not try again, or log again, until the mesh changes.
    if (!mesh.IsWellFormed()) {
        Log::Error("The mesh '{}' is malformed and cannot be drawn", mesh.name);
        return;
    }
    int first = 0;
    subMeshes.reserve(mesh.subMeshes.size());
    for (const std::vector<int>& triangles : mesh.subMeshes) {
        std::vector<Chunk>& chunks = subMeshes.emplace_back();
        // Rounds up: 1000 indices give 1575 / 576 = 2 chunks, of 576 and 424.
        chunks.reserve((triangles.size() + chunkIndices - 1) / chunkIndices);
        for (std::size_t start = 0; start < triangles.size(); start += chunkIndices) {
            const std::size_t end = std::min(start + chunkIndices, triangles.size());
            // `first` runs on across sub-meshes and must follow the order in which UploadIndices
            // lays them out.
            Chunk& chunk = chunks.emplace_back(IndexRange{first, static_cast<int>(end - start)});
            // Goes through the indices, so the bounds cover just the corners this chunk uses.
            for (std::size_t i = start; i < end; ++i) chunk.bounds.Include(mesh.vertices[triangles[i]]);
            first += chunk.range.count;
        }
    }

    glBindVertexArray(layout);
    UploadIndices(indices, mesh);
    UploadVertices(vertices, mesh);
    DescribeCommon<MeshVertex>();
    Describe<MeshVertex>(normal, 3, offsetof(MeshVertex, normal));
    Describe<MeshVertex>(uv2, 2, offsetof(MeshVertex, uv2));
    // Poses advance once per instance instead of once per vertex. Their pointers are set in Draw,
    // as the buffer is known only there.
    for (GLuint row = 0; row < 3; ++row) glVertexAttribDivisor(pose0 + row, 1);
}

std::size_t GpuMesh::ChunkCount() const {
    std::size_t count = 0;
    for (const std::vector<Chunk>& chunks : subMeshes) count += chunks.size();
    return count;
}

void GpuMesh::Draw(IndexRange range, GLuint poses, int firstPose, int count) const {
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, poses);
    // OpenGL ES 3.0 has no parameter for a first instance, so the pointers are moved to
    // `firstPose` instead, with the rows 16 bytes apart.
    for (GLuint row = 0; row < 3; ++row)
        Describe<InstancePose>(pose0 + row, 4, firstPose * sizeof(InstancePose) + row * sizeof(Vec4));
    // The range counts indices and the driver wants bytes: index 576 is at byte 2304.
    glDrawElementsInstanced(GL_TRIANGLES, range.count, GL_UNSIGNED_INT, Offset(range.first * sizeof(GLuint)),
                            count);
}

GpuBatches::GpuBatches() {
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    DescribeCommon<BatchVertex>();
    // The extras begin at attribute 8, after the three rows of the pose at 5 to 7.
    for (GLuint i = 0; i < BatchVertex().extra.size(); ++i)
        Describe<BatchVertex>(extra0 + i, 4, offsetof(BatchVertex, extra) + i * sizeof(Vec4));

    // What batches have no array for: they are in the world already, and face up.
    const InstancePose identity = ToInstancePose(Mat4(1.0f));
    // An attribute without an enabled array reads one constant for the whole draw. These constants
    // belong to the context and not to the vertex array.
    for (GLuint row = 0; row < 3; ++row) glVertexAttrib4fv(pose0 + row, &identity[row].x);
    glVertexAttrib3f(normal, 0.0f, 1.0f, 0.0f);
}

void GpuBatches::Upload(const BatchList& list) {
    // Bound first so that the index buffer is recorded in this layout and not in that of the mesh
    // drawn last.
    glBindVertexArray(layout);
    UploadTo(GL_ARRAY_BUFFER, vertices, list.vertices, GL_STREAM_DRAW);
    UploadTo(GL_ELEMENT_ARRAY_BUFFER, indices, list.indices, GL_STREAM_DRAW);
}

// Ranges refer to the list uploaded last, so Upload must come before the draws of that list.
void GpuBatches::Draw(IndexRange range) const {
    glBindVertexArray(layout);
    glDrawElements(GL_TRIANGLES, range.count, GL_UNSIGNED_INT, Offset(range.first * sizeof(GLuint)));
}

}  // namespace Brimo
