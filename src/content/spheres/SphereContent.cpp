/*
 * Registers what a sphere is drawn with: materials, the meshes and prefabs of its parts, a shadow
 * caster and the name tag. AddPart makes a normal and a ghost prefab of each part, and AddShape
 * supplies the mesh and the function that later puts a renderer on the object. Prefabs refer to
 * meshes and materials by path and load them while they are being built. The visible parts cast no
 * shadows, as a single plain ball does that for the sphere.
 */
#include "content/spheres/SphereContent.h"

#include "content/kit/Painter.h"
#include "content/spheres/SphereBuilder.h"
#include "content/spheres/SphereModels.h"
#include "engine/assets/Resources.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Text.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "gameplay/visual/PlayerNameSphereDisplay.h"

namespace Brimo {

namespace {

/// Every sphere is assembled from parts of this level.
constexpr int partLevel = 5;
/// Short of the ground, or light would leak in where the sphere touches it.
constexpr float shadowRadius = 0.47f;

constexpr const char* paintMaterial = "Materials/Spheres/Paint";
constexpr const char* tireMaterial = "Materials/Spheres/Tire";
constexpr const char* ghostMaterial = "Materials/Spheres/Ghost";

std::shared_ptr<Material> MakeGlossy(float gloss) {
    // A little glow all over keeps the colours vivid on the side away from the sun.
    auto material = Material::Create(Shaders::lit, Colors::white.WithAlpha(0.75f));
    material->SetFloat("_Gloss", gloss);
    material->SetFloat("_Glow", 1.0f);
    return material;
}

std::shared_ptr<Material> MakeGhostly() {
    auto material = Material::Create(Shaders::litTransparent, Colors::white.WithAlpha(0.26f));
    material->SetColor("_Emission", Color::Hex(0x1c3850));
    material->SetColor("_Rim", Color::Hex(0x30b0ff, 0.45f));
    return material;
}

/// Registers a shape's mesh, and gives what puts it on an object. The shadow is the caster's job.
GameObject::Builder AddShape(const std::string& path, SphereModel::Shape shape, const char* material) {
    // `material` must be one of the path constants above: it is compared with ghostMaterial as a
    // pointer, so an equal text from elsewhere need not match.
    const std::string meshPath = "Meshes/Spheres/" + path;
    Resources::AddAsset(meshPath, [=] {
        SphereBuilder builder;
        shape(builder);
        // To a see-through material, the alpha that marks a glow would mean a hole.
        if (material == ghostMaterial)
            builder.Recolor([](Vec3, Vec3, Color color) { return color.WithAlpha(1.0f); });
        return builder.Build(path);
    });
    // The returned function runs when the prefab is built, after AddShape has ended, so it holds
    // copies of the paths.
    return [=](GameObject& object) {
        MeshRenderer& renderer = MeshRenderer::AddTo(object, Resources::Load<Mesh>(meshPath),
                                                     {Resources::Load<Material>(material)});
        renderer.castShadows = false;
        renderer.receiveShadows = material != ghostMaterial;
    };
}

void AddPart(const SphereModel& model, std::string_view part, const char* material, SphereModel::Shape shape,
             SphereModel::Shape innerShape = nullptr) {
    // The ghost gets meshes of its own, as their colours differ in alpha from those of the normal
    // part.
    for (const bool isGhost : {false, true}) {
        // For the tire of Hornet this gives "Hornet/Hornet_Tire_5", and "Hornet
        // Ghost/Hornet_Tire_5" for its ghost.
        const std::string path = fmt::format("{0}{1}/{0}_{2}_{3}", EnumName(model.model),
                                             isGhost ? " Ghost" : "", part, partLevel);
        const char* const look = isGhost ? ghostMaterial : material;
        const GameObject::Builder outer = AddShape(path, shape, look);
        // Without an inner shape this stays empty, and the prefab gets no "Inner" child.
        const GameObject::Builder inner = innerShape ? AddShape(path + "_Inner", innerShape, look) : nullptr;
        Resources::AddTemplate("Prefabs/_Spheres/" + path, [=](GameObject& root) {
            outer(root);
            if (inner) inner(root.AddChild("Inner"));
        });
    }
}

void BuildShadowCaster(GameObject& root) {
    // Needs no material, since it is seen only through its shadow.
    MeshRenderer::AddTo(root, Resources::Load<Mesh>("Meshes/Spheres/Shadow"), {}).shadowsOnly = true;
}

/// The three pieces side by side, in the tag's units: a slanted plate with a line down to the sphere.
std::shared_ptr<Texture> PaintNameTag(Vec2 size) {
    constexpr Color accent = Color::Hex(0x35e0ff);
    constexpr float bottom = 0.2f;
    constexpr float top = 0.47f;
    Painter painter(256, 192);
    // From here on coordinates are in the tag's units instead of pixels, so the figures line up
    // with the widths by which AddTagPiece cuts the texture.
    painter.SetExtent(size);
    painter.Fill(
        Figure::Polygon({{0.14f, bottom}, {0.2f, top}, {size.x - 0.01f, top}, {size.x - 0.07f, bottom}}),
        Color::Hex(0x0d1630, 0.82f));
    // Painted after the plate so that it lies on top. It starts at the dot, climbs to the plate's
    // lower left corner and follows the bottom edge.
    painter.Fill(Figure::Line({{0.03f, 0.04f}, {0.14f, bottom}, {size.x - 0.075f, bottom}}, 0.016f), accent);
    painter.Fill(Figure::Circle({0.03f, 0.04f}, 0.024f), accent);
    return painter.ToTexture(WrapMode::Clamp);
}

using Tag = PlayerNameSphereDisplay;
constexpr Vec2 tagSize(Tag::leftWidth + Tag::centerWidth + Tag::rightWidth, 0.525f);

// Cuts an upright strip out of the shared texture. `left` and `width` are in the tag's units and
// become pixels through the sprite's scale, which spreads the texture's whole width over
// tagSize.x.
Transform& AddTagPiece(GameObject& plate, std::string name, float left, float width) {
    const auto texture = Resources::Load<Texture>("Textures/Spheres/NameTag");
    // Every piece has a sprite of its own, because the rectangle and the pivot are changed below.
    const auto sprite = Sprite::Create(texture, texture->Size().x / tagSize.x);
    sprite->rect.x = left * sprite->pixelsPerUnit;
    sprite->rect.width = width * sprite->pixelsPerUnit;
    sprite->pivot.y = 0.55f;
    GameObject& piece = plate.AddChild(std::move(name));
    piece.AddComponent<SpriteRenderer>().sprite = sprite;
    return piece.GetTransform();
}

// Builds the plate from three strips and hands them to the Tag component along with the label.
void BuildNameTag(GameObject& root) {
    Tag& tag = root.AddComponent<Tag>();
    GameObject& plate = root.AddChild("Plate");
    plate.GetTransform().SetLocalPosition({0.12f, 0.78f, 0.0f});
    // Each strip begins where the one before it ends, and the three widths add up to tagSize.x. A
    // change to one of them must therefore keep to this order.
    tag.bgLeft = AddTagPiece(plate, "Left", 0.0f, Tag::leftWidth);
    tag.bgCenter = AddTagPiece(plate, "Center", Tag::leftWidth, Tag::centerWidth);
    tag.bgRight = AddTagPiece(plate, "Right", Tag::leftWidth + Tag::centerWidth, Tag::rightWidth);

    GameObject& label = plate.AddChild<RectTransform>("Name");
    // Scales the canvas down to the world: the font size of 36 becomes 0.18 units.
    label.GetTransform().SetLocalScale(Vec3(0.005f));
    Canvas& canvas = label.AddComponent<Canvas>();
    canvas.renderMode = RenderMode::World;
    canvas.receivesPointer = false;
    canvas.sortingOrder = 1;
    tag.nameLabel = label.AddComponent<Text>();
    tag.nameLabel->fontSize = 36.0f;
    tag.nameLabel->bold = true;
}

}  // namespace

// The entry point for this content. Each model adds three parts, of which only the tire may bring
// an inner shape.
void RegisterSphereContent() {
    Resources::AddAsset(paintMaterial, [] { return MakeGlossy(0.8f); });
    Resources::AddAsset(tireMaterial, [] { return MakeGlossy(0.4f); });
    Resources::AddAsset(ghostMaterial, MakeGhostly);
    for (const SphereModel& model : SphereModel::All()) {
        AddPart(model, "Tire", tireMaterial, model.tire, model.innerTire);
        AddPart(model, "Body", paintMaterial, model.body);
        AddPart(model, "Core", paintMaterial, model.core);
    }

    // One mesh serves all models, so the shadow is the same whatever the parts look like.
    Resources::AddAsset("Meshes/Spheres/Shadow",
                        [] { return MeshBuilder().Sphere(shadowRadius, 24).Build(); });
    Resources::AddTemplate("Prefabs/_Spheres/SphereShadowCaster", BuildShadowCaster);
    Resources::AddAsset("Textures/Spheres/NameTag", [] { return PaintNameTag(tagSize); });
    Resources::AddTemplate("Prefabs/_Spheres/SpherePlayerNameDisplay", BuildNameTag);
}

}  // namespace Brimo
