/*
 * Provides the tools that the obstacle builders share for materials, layouts and meshes. Pictures
 * become lit materials through Textured, and mesh builders are registered by AddMesh under a
 * common folder. Show joins the two on an object by loading both by name, so they must be
 * registered before a template is built.
 */
#include "content/obstacles/ObstacleKit.h"

namespace Brimo {

namespace ObstacleKit {
namespace {

constexpr float layoutSize = 1024.0f;
constexpr const char* meshFolder = "Meshes/Obstacles/";

std::shared_ptr<Material> Polished(float gloss) {
    const std::shared_ptr<Material> material = Material::Create(Shaders::lit);
    material->SetFloat("_Glow", 1.0f);
    // A gloss of zero or less leaves the shader's own value in place.
    if (gloss > 0.0f) material->SetFloat("_Gloss", gloss);
    return material;
}

}  // namespace

std::shared_ptr<Material> Textured(const Painter& picture, float gloss) {
    const std::shared_ptr<Material> material = Polished(gloss);
    material->SetTexture("_MainTex", picture.ToTexture());
    return material;
}

// Changes the given material itself and returns it, so do not pass one that is used elsewhere at
// another scale.
std::shared_ptr<Material> Scaled(std::shared_ptr<Material> material, float scale) {
    material->SetTextureScale("_MainTex", Vec2(scale));
    // Keeps the middle of the texture in the middle of the face. A scale of 0.16 gives an offset
    // of 0.42, so the face shows 0.42 to 0.58.
    material->SetTextureOffset("_MainTex", Vec2(0.5f - 0.5f * scale));
    return material;
}

Painter BoxLayout(Color background) {
    Painter painter(256, 256, background);
    // Layouts are measured in 1024 units, though the picture has 256 pixels, so one pixel covers 4
    // units.
    painter.SetExtent(Vec2(layoutSize));
    return painter;
}

Figure Column(float left, float right) {
    // Runs from -1024 to 2048, far past both ends of the layout, so that neither end of the column
    // can be seen.
    return Figure::Box({left, -layoutSize, right - left, 3.0f * layoutSize});
}

void AddMesh(const std::string& name, void (*build)(MeshBuilder&)) {
    Resources::AddAsset(meshFolder + name, [=] {
        MeshBuilder builder;
        build(builder);
        return builder.Build(name);
    });
}

std::shared_ptr<Mesh> LoadMesh(const std::string& name) {
    return Resources::Load<Mesh>(meshFolder + name);
}

MeshRenderer& Show(GameObject& object, const std::string& meshName,
                   std::initializer_list<std::string> materialPaths) {
    Renderer::Materials materials;
    // Order matters: the first material goes to the mesh's first submesh, and so on. The conveyor
    // belt relies on this for its top and sides.
    for (const std::string& path : materialPaths) materials.push_back(Resources::Load<Material>(path));
    return MeshRenderer::AddTo(object, LoadMesh(meshName), std::move(materials));
}

void RegisterSharedMaterials() {
    Resources::AddAsset(paintedMaterial, [] { return Polished(0.25f); });
    Resources::AddAsset(treasureMaterial, [] {
        const std::shared_ptr<Material> material = Polished(0.5f);
        // A faint glow of its own keeps treasure from going fully dark in shade.
        material->SetColor("_Emission", Color::Hex(0x201a08));
        return material;
    });
}

}  // namespace ObstacleKit

}  // namespace Brimo
