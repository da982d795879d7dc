/*
 * Turns a portal into a plane and writes that plane, with an on/off switch, to a renderer's
 * materials.
 */
#include "gameplay/objects/PortalClip.h"

#include "engine/render/MeshRenderer.h"

namespace Brimo {
namespace {

void SetMaterials(MeshRenderer& renderer, bool isClipped, Vec4 plane) {
    for (const auto& material : renderer.GetMaterials()) {
        if (!material) continue;
        material->SetVector("_ClipPlane", isClipped ? plane : Vec4());
        material->SetInt("_Clip", isClipped ? 1 : 0);
    }
}

}  // namespace

Vec4 PortalClip::PlaneOf(const Transform& portal) {
    // A portal at (0, 0, 5) facing +z gives (0, 0, 1, -5): a point at z = 7 scores 2, in front,
    // and one at z = 3 scores -2, behind.
    return {portal.Forward(), -Math::Dot(portal.Forward(), portal.GetPosition())};
}

void PortalClip::Apply(MeshRenderer& renderer, bool isClipped, Vec4 plane) {
    renderer.castShadows = !isClipped;
    SetMaterials(renderer, isClipped, plane);
}

void PortalClip::Prepare(MeshRenderer& renderer) {
    SetMaterials(renderer, false, {});
}

}  // namespace Brimo
