#pragma once

#include <array>

#include "geometry/OrientedPoint.h"
#include "geometry/mesh/EditableMesh.h"

namespace Brimo {

enum class BoxFace { Bottom, Top, Front, Back, Right, Left };

/// What the box generators share: the frames of a box's faces, and flat pieces with vertices of their own.
class BoxBuilder {
public:
    /// A, B, C, D: the triangles (A, B, C) and (C, B, D).
    using Quad = std::array<Vec3, 4>;
    using QuadUVs = std::array<Vec2, 4>;

    static constexpr BoxFace sides[] = {BoxFace::Front, BoxFace::Back, BoxFace::Right, BoxFace::Left};

    /// Pieces go to `editMesh`; one for a submesh that it lacks goes to its last.
    BoxBuilder(Vec3 size, Vec3 center, EditableMesh& editMesh)
        : size(size), center(center), editMesh(editMesh) {}

    static Vec3 GetFaceNormal(BoxFace face);
    static bool IsEnd(BoxFace face) { return face == BoxFace::Front || face == BoxFace::Back; }
    Vec3 GetFacePosition(BoxFace face) const { return center + GetFaceNormal(face) * size * 0.5f; }
    /// Looks into the box. The frames are turned so that their +y and -x edges take each box edge once.
    static Quat GetFaceRotation(BoxFace face);
    OrientedPoint GetFaceCenter(BoxFace face) const { return {GetFacePosition(face), GetFaceRotation(face)}; }
    /// Along the x and y of that frame.
    Vec2 GetFaceSize(BoxFace face) const;
    /// The frame of a side, turned so that its y is the box's.
    OrientedPoint GetUprightCenter(BoxFace side) const;
    float GetSideLength(BoxFace side) const { return IsEnd(side) ? size.x : size.z; }

    /// The upright quad of a side, less `cut` at each end.
    Quad GetSideQuad(BoxFace side, float cut) const;
    /// The upright quad that takes `along` off a side's right end and `into` off its neighbour.
    Quad GetChamferQuad(BoxFace side, float along, float into) const;
    Vec3 GetChamferNormal(BoxFace side, float along, float into) const;

    void GenerateTriangle(Vec3 normal, const std::array<Vec3, 3>& corners, const std::array<Vec2, 3>& uvs);
    void GenerateRectangle(Vec3 normal, const Quad& corners, const QuadUVs& uvs, int submeshIndex = 0);
    /// A column of the texture from A to B, which repeats from A to C at `vPerUnit`.
    void GenerateBand(Vec3 normal, const Quad& corners, float uAtA, float uAtB, float vPerUnit);
    /// A panel with a tiled texture centred on it.
    void GenerateFaceMiddle(Vec3 normal, const Quad& corners, float repeatsPerUnit, int submeshIndex);

    /// A point near a corner of a rectangle on `face`. Corners count clockwise from the top left one, and
    /// `offset` is given as for that one and turned with the corner.
    static Vec3 AtCorner(const OrientedPoint& face, Vec2 rectangle, int corner, Vec2 offset);

private:
    Vec3 size;
    Vec3 center;
    EditableMesh& editMesh;
};

/// A texture coordinate from a pixel of a 1024 by 1024 layout.
constexpr float Texel(float pixel) {
    return pixel / 1024.0f;
}

}  // namespace Brimo
