#pragma once

#include "engine/render/private/CullingGrid.h"
#include "engine/render/private/ShadowMap.h"
#include "engine/render/private/StaticBatch.h"

namespace Brimo {

/// Turns what a camera sees into draw calls: shadows, opaque meshes from near to far, the sky behind them,
/// then all that is transparent from far to near. Its lists are kept, so a steady frame allocates nothing.
class SceneRenderer {
public:
    Pipeline pipeline;

    SceneRenderer();

    /// A null target is the window.
    void DrawCamera(const Camera& camera, const RenderTexture* target);
    void DrawOverlay(const RenderTexture* target);
    /// Uploads and compiles all that the scene's renderers need, whether they are in view or even active.
    void Prepare(const RenderTexture* target);
    static void BindTarget(const RenderTexture* target);

    const StaticBatch& GetStaticBatch() const { return staticBatch; }

private:
    /// Either a mesh or a source of batches.
    struct Layer {
        int sortingOrder;
        int queueOffset;
        float distance;
        std::size_t arrival;
        DrawItem item;
        BatchSource* source = nullptr;
        bool testsDepth = true;
    };

    void Gather(const Camera& camera, const PassUniforms& pass);
    void GatherMesh(const MeshRenderer& renderer, const Frustum& frustum, const PassUniforms& pass);
    void GatherChunks(const DrawItem& whole, std::size_t subMesh, const Frustum& frustum,
                      const PassUniforms& pass);
    const Material& FirstAlike(const Material& material);
    void GatherSources(const Camera* camera);
    void DrawLayers(const Camera* camera);
    void DrawSky(const Material& sky);
    /// Room for all of the scene in view at once.
    void Reserve(std::size_t renderers, std::size_t materials, std::size_t chunks);

    ShadowMap shadows;
    StaticBatch staticBatch;
    CullingGrid grid;
    Mesh skyDome;
    std::vector<const MeshRenderer*> near;  ///< Those that may touch the view or its shadows.
    std::vector<const MeshRenderer*> seen;
    std::vector<const Material*> distinctMaterials;
    std::vector<DrawItem> items;
    std::vector<Layer> layers;
    BatchList batches;
};

}  // namespace Brimo
