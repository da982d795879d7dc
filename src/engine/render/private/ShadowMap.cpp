/*
 * Renders the depths of shadow casters as the sun sees them, and tells which boxes their shadows
 * may reach. For each camera Aim comes first: it empties the lists and sets the region that the
 * other calls measure against. Offer then collects casters, Draw renders them, and FallsOn answers
 * from their boxes, so its answer is complete only after the last Offer. Both lists are empty or
 * filled together: when Draw has nothing to do, FallsOn is false for every box.
 */
#include "engine/render/private/ShadowMap.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/render/RenderSettings.h"

namespace Brimo {

namespace {

/// How far towards the sun, and away from it, the region reaches from its centre.
constexpr float reach = 40.0f;

}  // namespace

ShadowMap::ShadowMap() {
    glActiveTexture(GL_TEXTURE0 + Program::shadowMapUnit);
    glBindTexture(GL_TEXTURE_2D, depths);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, size, size);
    for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
        glTexParameteri(GL_TEXTURE_2D, filter, GL_LINEAR);
    // Repeating is the cheapest to sample; the shader fades shadows out before the edge.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depths, 0);
    // The framebuffer has a depth attachment alone, so colour output is switched off.
    const GLenum noColor = GL_NONE;
    glDrawBuffers(1, &noColor);
}

void ShadowMap::Reserve(std::size_t renderers, std::size_t chunks) {
    casters.reserve(chunks);
    casterBoxes.reserve(renderers);
}

void ShadowMap::Aim(const Camera& camera, const Light* sun) {
    casters.clear();
    casterBoxes.clear();
    isCasting = camera.usesAtmosphere && sun && sun->shadows != LightShadows::None &&
                sun->shadowStrength > 0.0f && RenderSettings::shadowDistance > 0.0f;
    if (!isCasting) return;

    // With a shadowDistance of 100, half is 55 and the centre lies about 46.75 ahead of the eye.
    // When the sun stands at a right angle to the view, the region then runs from some 8 units
    // behind the eye to 102 ahead, and a texel is 110 / 2048, about 0.054 units.
    const float half = RenderSettings::shadowDistance * 0.55f;
    texelSize = 2.0f * half / static_cast<float>(size);
    const Transform& eye = camera.GetTransform();
    const Quat toSunSpace = Math::Inverse(sun->GetTransform().GetRotation());
    // Moving by whole texels keeps the edges of still shadows still.
    const Vec3 center =
        glm::round(toSunSpace * (eye.GetPosition() + eye.Forward() * (half * 0.85f)) / texelSize) * texelSize;
    toClip =
        glm::orthoLH_NO(-half, half, -half, half, -reach, reach) * Math::TRS(-center, toSunSpace, Vec3(1.0f));
    region = Frustum(toClip);
}

void ShadowMap::Offer(const MeshRenderer& renderer, const Bounds& bounds) {
    if (!isCasting || !renderer.castShadows || !region.Touches(bounds)) return;
    const GpuMesh& mesh = GpuMesh::Of(*renderer.GetMesh());
    const Mat4& pose = renderer.GetTransform().LocalToWorld();
    // A negative determinant, as from a scale of (-1, 1, 1), turns the winding of the triangles
    // round, and Draw culls by winding.
    const bool isMirrored = glm::determinant(glm::mat3(pose)) < 0.0f;
    const std::size_t firstCaster = casters.size();
    for (std::size_t slot = 0; slot < mesh.SubMeshes().size(); ++slot) {
        const Material* surface =
            slot < renderer.sharedMaterials.size() ? renderer.sharedMaterials[slot].get() : nullptr;
        // Slots without a material or with one that is not opaque cast nothing, unless the
        // renderer is there for its shadow only; then every slot casts.
        if (!renderer.shadowsOnly && !(surface && GpuMaterial::Of(*surface).IsOpaque())) continue;
        for (const GpuMesh::Chunk& chunk : mesh.SubMeshes()[slot]) {
            if (!region.Touches(chunk.bounds.Transformed(pose))) continue;
            const DrawItem item{&mesh, chunk.range, &material, false, isMirrored, &pose};
            // The first chunk always starts an item of its own, so it cannot be merged into that
            // of the previous renderer, which has another pose.
            if (casters.size() == firstCaster || !casters.back().Absorb(item)) casters.push_back(item);
        }
    }
    if (casters.size() > firstCaster) casterBoxes.push_back(bounds.Transformed(toClip));
}

Bounds ShadowMap::RegionBounds() const {
    Bounds box;
    if (!isCasting) return box;
    const Mat4 fromClip = glm::inverse(toClip);
    for (int corner = 0; corner < 8; ++corner) {
        // Bits 0, 1 and 2 of the number choose the side in x, y and z: corner 5 is (1, -1, 1).
        const Vec3 clip(corner & 1 ? 1.0f : -1.0f, corner & 2 ? 1.0f : -1.0f, corner & 4 ? 1.0f : -1.0f);
        box.Include(Math::MultiplyPoint(fromClip, clip));
    }
    return box;
}

bool ShadowMap::FallsOn(const Bounds& bounds) const {
    if (casterBoxes.empty() || !region.Touches(bounds)) return false;
    const Bounds box = bounds.Transformed(toClip);
    return std::ranges::any_of(casterBoxes, [&](const Bounds& caster) {
        // The projection is orthographic, so shadows run straight along z. One may hit the box if
        // the two overlap in x and y and the caster begins nearer to the sun than the box ends;
        // boxes that merely touch do not count.
        return caster.min.z < box.max.z && caster.min.x < box.max.x && caster.max.x > box.min.x &&
               caster.min.y < box.max.y && caster.max.y > box.min.y;
    });
}

void ShadowMap::Draw(Pipeline& pipeline) {
    if (casters.empty()) return;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    pipeline.SetPass({.viewProjection = toClip, .screen = Vec4(size, size, 0.0f, 0.0f)});
    pipeline.Clear(std::nullopt, true);
    // Only the far sides cast, so a lit face never shades itself.
    pipeline.DrawOpaque(casters, GL_FRONT);
}

Mat4 ShadowMap::WorldToMap() const {
    // Halving and then adding 0.5 takes clip space to the range of a texture: -1 becomes 0, 0
    // becomes 0.5 and 1 stays 1.
    return Math::TRS(Vec3(0.5f), {}, Vec3(0.5f)) * toClip;
}

}  // namespace Brimo
