/*
 * Wraps the resource registry and the building of objects for the track's content. The Add and Get
 * functions put the same folder before a name, so both sides use short names and can't drift
 * apart. The remaining helpers create child objects and give them a place, a mesh or a trigger.
 */
#include "content/track/TrackParts.h"

#include "engine/assets/Resources.h"

namespace Brimo::TrackParts {
namespace {

constexpr const char* materialFolder = "Materials/Track/";
constexpr const char* textureFolder = "Textures/Track/";
constexpr const char* meshFolder = "Meshes/Track/";
constexpr float sphereRadius = 0.5f;

}  // namespace

void AddMaterial(const std::string& name, std::function<std::shared_ptr<Material>()> make) {
    Resources::AddAsset(materialFolder + name, std::move(make));
}

void AddTexture(const std::string& name, std::function<std::shared_ptr<Texture>()> make) {
    // Textures are registered as baked assets, unlike materials and meshes.
    Resources::AddBakedAsset(textureFolder + name, std::move(make));
}

void AddMesh(const std::string& name, std::function<std::shared_ptr<Mesh>()> make) {
    Resources::AddAsset(meshFolder + name, std::move(make));
}

std::shared_ptr<Material> GetMaterial(const std::string& name) {
    return Resources::Load<Material>(materialFolder + name);
}

std::shared_ptr<Texture> GetTexture(const std::string& name) {
    return Resources::Load<Texture>(textureFolder + name);
}

std::shared_ptr<Mesh> GetMesh(const std::string& name) {
    return Resources::Load<Mesh>(meshFolder + name);
}

GameObject& AddUpright(GameObject& levelObject, std::string name, float height) {
    // The height goes along the parent's +z, which is up there: 1.15 gives a position of (0, 0,
    // 1.15).
    GameObject& child = AddChild(levelObject, std::move(name), Dir::forward * height);
    // Replaces the rotation AddChild has just set. The child's +z now follows the parent's +y, and
    // its +y the parent's +z.
    child.GetTransform().SetLocalRotation(Math::LookRotation(Dir::up, Dir::forward));
    return child;
}

// Raised by the sphere's radius, so that a sphere centred here just touches the ground.
void AddArrow(GameObject& levelObject) {
    AddUpright(levelObject, "Arrow", sphereRadius);
}

GameObject& AddChild(GameObject& parent, std::string name, Vec3 position, float yaw) {
    GameObject& child = parent.AddChild(std::move(name));
    child.GetTransform().SetLocalPosition(position);
    child.GetTransform().SetLocalEulerAngles(Dir::up * yaw);
    return child;
}

MeshRenderer& Show(GameObject& object, const std::string& mesh, Materials materials) {
    Renderer::Materials loaded;
    // The order is kept, as each material belongs to the mesh slot with the same index.
    for (const char* const name : materials) loaded.push_back(GetMaterial(name));
    return MeshRenderer::AddTo(object, GetMesh(mesh), std::move(loaded));
}

Collider& AddTrigger(GameObject& parent, std::string tag, Vec3 size) {
    GameObject& object = parent.AddChild("Trigger");
    object.tag = std::move(tag);
    BoxCollider& box = object.AddComponent<BoxCollider>();
    box.isTrigger = true;
    box.SetSize(size);
    // Half the height up, so a box 5 high is centred at 2.5 and spans 0 to 5.
    box.SetCenter(Dir::up * (size.y * 0.5f));
    return box;
}

}  // namespace Brimo::TrackParts
