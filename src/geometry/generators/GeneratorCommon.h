#pragma once

#include "geometry/mesh/MeshStats.h"
#include "geometry/mesh/Slice3D.h"

namespace Brimo {

class EditableMesh;
class Mesh;

/// How the quads of a strip are cut: not at all, across the width, or also round a middle vertex.
enum class Triangulation { None, ZigZag, XCross };

/// How a piece continues the texture of the piece that it hangs on.
struct TextureConnection {
    /// The neighbour's cross-section at the joint, which must outlive the generation; null starts v at 0.
    const Slice3D* connectSlice = nullptr;
    bool stripAdvanceForward = true;   ///< The joint is at this piece's rear end.
    bool inverseConnect = false;       ///< The neighbour runs the opposite way.
    float connectDisplacement = 0.0f;  ///< How far this piece's centre lies beside the neighbour's.
};

/// The steps that all sweeping generators share. A generator is a plain value: make one, which has the
/// default settings, change what you need and call its `GenerateMesh`.
namespace GeneratorCommon {

/// Sets `uv` and `textureDirection` throughout the strip swept by `edge2D`, the cross-section's edge
/// number `edgeIndex`.
void CalculateStripUVs(Strip& strip, const Edge2D& edge2D, std::size_t edgeIndex,
                       const TextureConnection& connection);

/// `rezolution` is the widest that a quad may be when the triangulation cuts it. Throws `DataError` unless
/// it is positive.
void AddStripToMesh(EditableMesh& editMesh, const Strip& strip,
                    Triangulation triangulation = Triangulation::None, float rezolution = 1.0f);

}  // namespace GeneratorCommon
}  // namespace Brimo
