#pragma once

#include <initializer_list>
#include <memory>
#include <string>

#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"

/// What the track's templates and materials are put together with. Names are those of resources under
/// "Materials/Track/", "Textures/Track/" and "Meshes/Track/".
namespace Brimo::TrackParts {

using Materials = std::initializer_list<const char*>;

void AddMaterial(const std::string& name, std::function<std::shared_ptr<Material>()> make);
void AddTexture(const std::string& name, std::function<std::shared_ptr<Texture>()> make);
void AddMesh(const std::string& name, std::function<std::shared_ptr<Mesh>()> make);
std::shared_ptr<Material> GetMaterial(const std::string& name);
std::shared_ptr<Texture> GetTexture(const std::string& name);
std::shared_ptr<Mesh> GetMesh(const std::string& name);

/// A child that stands on the track: its +y is up and its +z runs down the track. `levelObject` has the
/// axes of an item on a terrain's top, +z up and +y down the track.
GameObject& AddUpright(GameObject& levelObject, std::string name, float height = 0.0f);
/// Where the sphere is placed.
void AddArrow(GameObject& levelObject);
GameObject& AddChild(GameObject& parent, std::string name, Vec3 position = {}, float yaw = 0.0f);
/// Makes the object show a mesh.
MeshRenderer& Show(GameObject& object, const std::string& mesh, Materials materials);
/// A trigger box that stands on its parent's origin.
Collider& AddTrigger(GameObject& parent, std::string tag, Vec3 size);

}  // namespace Brimo::TrackParts
