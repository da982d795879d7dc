#pragma once

#include "engine/render/Graphics.h"
#include "engine/render/private/GpuMaterial.h"
#include "engine/render/private/GpuMesh.h"

namespace Brimo {

/// The block `Pass` of assets/shaders/Include/Common.glsl, member for member.
struct PassUniforms {
    Mat4 viewProjection;
    Mat4 worldToShadow;
    Vec4 eye;
    Vec4 hazePlane;
    Vec4 toSun;
    Color sunColor;
    Color ambient;
    Color skyZenith;
    Color skyHorizon;
    Color skyGround;
    Color skyGlow;
    Vec4 screen;
};

/// A part of a mesh with a material, at a pose.
struct DrawItem {
    const GpuMesh* mesh;
    IndexRange range;
    const Material* material;
    bool isShadowed = false;
    bool isMirrored = false;
    const Mat4* pose = nullptr;  ///< Null for a mesh that is in world space.
    float distance = 0.0f;

    /// Items that agree in this can share a draw call.
    auto Look() const { return std::tie(mesh, range, material, isShadowed, isMirrored); }
    /// Grows by `next` if that carries on where it ends.
    bool Absorb(const DrawItem& next);
};

/// Issues the draw calls, and counts them.
class Pipeline {
public:
    Graphics::Stats stats;

    /// Makes room for that many items in one list.
    void Reserve(std::size_t items);
    void SetPass(const PassUniforms& uniforms);
    void Clear(std::optional<Color> color, bool clearsDepth);

    /// Draws from near to far, equal looks together. Reorders the items.
    void DrawOpaque(std::vector<DrawItem>& items, GLenum culledFace = GL_BACK);
    void DrawInOrder(std::span<const DrawItem> items);
    /// Draws the list and clears it.
    void Flush(BatchList& list, bool testsDepth);

private:
    struct Run {
        const DrawItem* item;
        int first;
        int count;
    };

    void FindRuns(std::span<const DrawItem> items);
    void DrawRuns(GLenum culledFace);
    void Count(IndexRange range, int instances);

    GlBuffer passBuffer;
    GlBuffer poseBuffer;
    GpuBatches batches;
    Material plainBatchMaterial{Shaders::sprite};
    std::vector<InstancePose> poses;
    std::vector<Run> runs;
};

}  // namespace Brimo
