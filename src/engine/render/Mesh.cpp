/*
 * Edits, joins and checks triangle meshes held as parallel vertex lists and index lists. Combine
 * reserves room, then appends one entry after another, moving vertices into place and numbering
 * them anew. Bounds are worked out when first asked for and kept until MarkChanged empties them,
 * so direct edits to the lists must end with that call. Loaded data is checked before anyone is
 * told of the change.
 */
#include "engine/render/Mesh.h"

#include "engine/core/DataError.h"
#include "engine/core/Fields.h"

namespace Brimo {

namespace {

/// Adds the attribute of the vertex just added, keeping the list empty until some source has it.
template <class T>
void AppendAttribute(std::vector<T>& list, std::size_t vertexCount, const std::vector<T>& source, int index) {
    if (source.empty() && list.empty()) return;
    // The list has kept pace with the vertices, so one push is enough.
    if (!source.empty() && list.size() + 1 == vertexCount) return list.push_back(source.at(index));
    // Fills the gap with defaults: zero for vectors, opaque white for colours. If three vertices
    // without colours came before and the fourth has one, the list jumps from 0 to 4 entries, the
    // first three white.
    list.resize(vertexCount);
    if (!source.empty()) list.back() = source.at(index);
}

}  // namespace

std::shared_ptr<Mesh> Mesh::Create(std::string name) {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = std::move(name);
    return mesh;
}

std::shared_ptr<Mesh> Mesh::Combine(std::span<const CombineEntry> entries, bool mergeSubMeshes) {
    auto combined = Create();
    combined->ReserveFor(entries);
    if (!mergeSubMeshes) combined->subMeshes.reserve(entries.size());
    // Shared by all entries, so that its memory is reused rather than allocated for each.
    std::vector<int> newIndices;
    for (const CombineEntry& entry : entries) {
        // When merging, only the first entry makes a submesh, and no entries at all give a mesh
        // without any.
        if (!mergeSubMeshes || combined->subMeshes.empty())
            combined->subMeshes.emplace_back().reserve(entry.mesh->subMeshes.at(entry.subMeshIndex).size());
        combined->Append(entry, combined->subMeshes.back(), newIndices);
    }
    return combined;
}

void Mesh::ReserveFor(std::span<const CombineEntry> entries) {
    // Growing the lists one vertex at a time copies a large batch over and over.
    std::size_t most = 0;
    bool hasNormals = false, hasUv = false, hasUv2 = false, hasColors = false;
    for (const CombineEntry& entry : entries) {
        const Mesh& source = *entry.mesh;
        // A submesh cannot use more vertices than the mesh has, nor more than it has indices: 2
        // triangles out of 1000 vertices count as 6. A submesh index that does not exist throws
        // here, before anything is appended.
        most += std::min(source.vertices.size(), source.subMeshes.at(entry.subMeshIndex).size());
        hasNormals = hasNormals || !source.normals.empty();
        hasUv = hasUv || !source.uv.empty();
        hasUv2 = hasUv2 || !source.uv2.empty();
        hasColors = hasColors || !source.colors.empty();
    }
    vertices.reserve(most);
    if (hasNormals) normals.reserve(most);
    if (hasUv) uv.reserve(most);
    if (hasUv2) uv2.reserve(most);
    if (hasColors) colors.reserve(most);
}

void Mesh::Append(const CombineEntry& entry, std::vector<int>& triangles, std::vector<int>& newIndices) {
    const Mesh& source = *entry.mesh;
    const glm::mat3 linear(entry.matrix);
    const float determinant = glm::determinant(linear);
    // The inverse transpose keeps normals at right angles to their surface under uneven scaling:
    // with a scale of (2, 1, 1), the direction (1, 1, 0) becomes (0.5, 1, 0). A flattening matrix
    // has no inverse, so it is used as it is.
    const glm::mat3 normalMatrix = determinant != 0.0f ? glm::transpose(glm::inverse(linear)) : linear;
    const std::size_t firstIndex = triangles.size();

    // Maps old indices to new ones, with -1 for a vertex not taken over yet. Appended after 10
    // vertices, the indices 4 5 6 4 6 7 become 10 11 12 10 12 13.
    newIndices.assign(source.vertices.size(), -1);
    for (const int index : source.subMeshes.at(entry.subMeshIndex)) {
        // The checked access throws for a stray index, which is why the vertex can be read
        // unchecked below.
        int& newIndex = newIndices.at(index);
        if (newIndex < 0) {
            newIndex = VertexCount();
            vertices.push_back(Math::MultiplyPoint(entry.matrix, source.vertices[index]));
            // Has to follow the push of the vertex, since the helper expects a count that includes
            // it.
            AppendAttribute(normals, vertices.size(), source.normals, index);
            AppendAttribute(uv, vertices.size(), source.uv, index);
            AppendAttribute(uv2, vertices.size(), source.uv2, index);
            AppendAttribute(colors, vertices.size(), source.colors, index);
            if (!normals.empty()) normals.back() = Math::Normalized(normalMatrix * normals.back());
        }
        triangles.push_back(newIndex);
    }
    // A mirror turns triangles inside out.
    if (determinant >= 0.0f) return;
    // Swapping two corners restores the front side. It starts at this entry's first index, because
    // a merged list already holds the triangles of earlier entries.
    for (std::size_t i = firstIndex; i + 2 < triangles.size(); i += 3)
        std::swap(triangles[i + 1], triangles[i + 2]);
}

std::shared_ptr<Mesh> Mesh::Copy() const {
    auto copy = std::make_shared<Mesh>(*this);
    copy->resourcePath.clear();
    return copy;
}

int Mesh::TriangleCount() const {
    std::size_t indices = 0;
    for (const auto& triangles : subMeshes) indices += triangles.size();
    return static_cast<int>(indices / 3);
}

std::vector<int> Mesh::AllTriangles() const {
    std::vector<int> all;
    for (const auto& triangles : subMeshes) all.insert(all.end(), triangles.begin(), triangles.end());
    return all;
}

const Bounds& Mesh::GetBounds() const {
    // Empty bounds mean not worked out yet.
    if (bounds.IsEmpty()) {
        for (const Vec3& vertex : vertices) bounds.Include(vertex);
    }
    return bounds;
}

void Mesh::Clear() {
    vertices.clear();
    normals.clear();
    uv.clear();
    uv2.clear();
    colors.clear();
    subMeshes.clear();
    MarkChanged();
}

void Mesh::RecalculateNormals() {
    normals.assign(vertices.size(), Vec3(0.0f));
    for (const auto& triangles : subMeshes) {
        for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
            const Vec3 a = vertices.at(triangles[i]);
            // The length of the cross product is twice the triangle's area, so large triangles
            // weigh more in the mean: areas of 1 and 3 add vectors of length 2 and 6.
            const Vec3 area =
                Math::Cross(vertices.at(triangles[i + 1]) - a, vertices.at(triangles[i + 2]) - a);
            for (std::size_t corner = i; corner < i + 3; ++corner) normals[triangles[corner]] += area;
        }
    }
    // A vertex that no triangle uses, or whose triangles cancel out or have no area, sums to zero
    // and cannot be normalised, so it points up.
    for (Vec3& normal : normals) normal = Math::SqrLength(normal) > 0.0f ? glm::normalize(normal) : Dir::up;
    MarkChanged();
}

void Mesh::MarkChanged() {
    // Bounds and version change before the event is raised, so that a listener that asks for them
    // gets the new state.
    bounds = {};
    ++version;
    OnChanged.Raise();
}

bool Mesh::IsWellFormed() const {
    const auto fits = [&](const auto& list) { return list.empty() || list.size() == vertices.size(); };
    // Compared without sign, a negative index is too large. Counted rather than stopped at, so that the loop
    // over a loaded level's indices stays short.
    const auto count = static_cast<unsigned>(VertexCount());
    const auto hasOnlyVertices = [count](const std::vector<int>& triangles) {
        std::size_t strays = 0;
        // Adds 0 or 1 for each index. With 24 vertices, 23 is the last that fits and 24 is a
        // stray.
        for (const int index : triangles) strays += static_cast<unsigned>(index) >= count;
        return strays == 0;
    };
    // A mesh without vertices passes as long as its attribute lists are empty and no submesh has
    // an index.
    return fits(normals) && fits(uv) && fits(uv2) && fits(colors) &&
           std::ranges::all_of(subMeshes, [&](const std::vector<int>& triangles) {
               return triangles.size() % 3 == 0 && hasOnlyVertices(triangles);
           });
}

void Mesh::DescribeFields(Fields& fields) {
    fields("vertices", vertices);
    fields("normals", normals);
    fields("uv", uv);
    fields("uv2", uv2);
    fields("colors", colors);
    fields("subMeshes", subMeshes);
}

void Mesh::OnFieldsLoaded() {
    // Throws before MarkChanged, so that listeners are not called for lists that do not fit.
    if (!IsWellFormed()) throw DataError("the lists of a mesh do not fit together");
    MarkChanged();
}

}  // namespace Brimo
