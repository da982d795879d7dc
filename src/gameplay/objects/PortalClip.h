#pragma once

#include "engine/core/Math.h"

namespace Brimo {

class MeshRenderer;
class Transform;

/// Hides the part of a spawned object that is still, or already, behind a portal.
namespace PortalClip {

/// The plane through the portal's origin, facing forward: (normal, -normal . origin).
Vec4 PlaneOf(const Transform& portal);
/// Sets the renderer's own materials. What is clipped casts no shadow.
void Apply(MeshRenderer& renderer, bool isClipped, Vec4 plane);
/// Gives the template of what comes through a portal the clip's properties, unclipped, so that its shaders
/// are compiled with the level rather than in mid-run, when the first copy comes through.
void Prepare(MeshRenderer& renderer);

}  // namespace PortalClip

}  // namespace Brimo
