#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/private/Pipeline.h"

namespace Brimo {

/// The depths of what lies just ahead of a camera, as the sun sees it.
class ShadowMap {
public:
    ShadowMap();

    /// Makes room for a scene of that many renderers and chunks.
    void Reserve(std::size_t renderers, std::size_t chunks);
    /// Starts a camera's shadows. Without a light that casts them there are none.
    void Aim(const Camera& camera, const Light* sun);
    /// Takes the renderer in if it casts a shadow into the region.
    void Offer(const MeshRenderer& renderer, const Bounds& bounds);
    /// The box of the world round the region; empty without shadows.
    Bounds RegionBounds() const;
    /// Whether any caster's shadow may fall into a box of the world.
    bool FallsOn(const Bounds& bounds) const;
    /// Leaves its own framebuffer bound.
    void Draw(Pipeline& pipeline);

    /// To texture coordinates and depth.
    Mat4 WorldToMap() const;
    /// In units.
    float TexelSize() const { return texelSize; }

private:
    static constexpr int size = 2048;

    GlTexture depths;
    GlFramebuffer framebuffer;
    Material material{"Shadow Caster"};

    bool isCasting = false;
    float texelSize = 0.0f;
    Mat4 toClip;
    Frustum region;
    std::vector<DrawItem> casters;
    std::vector<Bounds> casterBoxes;  ///< In clip space.
};

}  // namespace Brimo
