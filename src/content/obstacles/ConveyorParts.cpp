/*
 * Makes the conveyor obstacle: its two textures, its three meshes and the template that puts them
 * together. The meshes are built at unit size and share a few measurements, so that belt, end
 * steps and lids fit each other. Visible parts and colliders are separate children, as the rigid
 * body moves in a way that must not be seen. RegisterConveyor ties the builders to the names that
 * BuildConveyor loads, so a name has to change in both places.
 */
#include "content/obstacles/ObstacleKit.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "gameplay/objects/Conveyor.h"
#include "level/items/obstacles/LevelConveyor.h"

namespace Brimo {

namespace ObstacleKit {
namespace {

constexpr const char* beltMaterial = "Materials/Obstacles/Belt";
constexpr const char* stepMaterial = "Materials/Obstacles/ConveyorStep";

// The belt's surface is at y = 0 and its underside at -depth. The end steps rise stepTop above the
// surface, and reach from stepRear to stepFront along z.
constexpr float depth = 0.72f;
constexpr float stepTop = 0.015f;
constexpr float stepRear = -0.5f;
constexpr float stepFront = 0.05f;
/// The step's texture is striped below v = 0.5 and plain white above.
constexpr Vec2 plainUV{0.5f, 0.75f};

/// Four units square. The arrows point towards +v, the way the belt runs.
std::shared_ptr<Material> Belt() {
    Painter belt(256, 256, Shaded(graphite, 1.25f));
    // Tiling lets the pattern run on across the edges, so spacings must divide the four units
    // evenly.
    belt.SetExtent({4, 4}).Tile();
    for (float z = 0.0f; z < 4.0f; z += 0.5f)
        belt.Fill(Figure::Box({0, z, 4, 0.06f}), Shaded(graphite, 0.7f));
    const Figure arrow =
        Figure::Polygon({{-0.5f, 0}, {0, 0.55f}, {0.5f, 0}, {0.5f, 0.42f}, {0, 0.97f}, {-0.5f, 0.42f}});
    // The columns are 4/3 apart, so the step from 10/3 to the next tile's first column, at 4 +
    // 2/3, is 4/3 as well. The rows at 0.5 and 2.5 repeat every 2 units in the same way.
    for (const float x : {2.0f / 3.0f, 2.0f, 10.0f / 3.0f}) {
        for (const float z : {0.5f, 2.5f}) belt.Replace(arrow.Moved({x, z}), carrying.WithAlpha(0.4f));
    }
    return Textured(belt);
}

std::shared_ptr<Material> Step() {
    Painter step(256, 64, Colors::white);
    step.SetExtent({4, 1})
        .Fill(Figure::Box({-1, -1, 6, 1.5f}), steel)
        .Fill(Figure::Box({-1, 0.1f, 6, 0.3f}), carrying);
    // Stripes lean by 0.3 over a height of 0.3, which is 45 degrees. Starting at -0.5 lets the tip
    // of the first one enter at the left edge, where the last one leaves at the right.
    for (float x = -0.5f; x < 4.0f; x += 0.5f) {
        step.Fill(Figure::Polygon({{x, 0.1f}, {x + 0.25f, 0.1f}, {x + 0.55f, 0.4f}, {x + 0.3f, 0.4f}}),
                  graphite);
    }
    return Textured(step);
}

/// The belt's top and underside, then its two sides. The item stretches it to size.
void BuildBelt(MeshBuilder& mesh) {
    mesh.Plane({1, 1}).At({0, -depth, 0}, {180, 0, 0}).Plane({1, 1});
    // The sides go into the second submesh, which takes the painted material, since they have
    // vertex colours and no belt pattern. Resetting the placement undoes the turn used for the
    // underside.
    mesh.Into(1).At(Vec3()).BothSides([&] {
        // The bounds are depths below the surface. Each stripe starts where the one before ended,
        // from 0 down to the full depth, so the side has no gaps.
        const auto stripe = [&](float from, float to, Color color) {
            mesh.Paint(color).Face(
                {{0.5f, -to, -0.5f}, {0.5f, -from, -0.5f}, {0.5f, -from, 0.5f}, {0.5f, -to, 0.5f}});
        };
        stripe(0.0f, 0.1f, graphite);
        stripe(0.1f, 0.32f, steel);
        stripe(0.32f, 0.4f, Glowing(carrying));
        stripe(0.4f, 0.62f, steel);
        stripe(0.62f, depth, graphite);
    });
}

/// Adds a part that shows only its vertex colours under the step's texture.
void AddPlain(MeshBuilder& mesh, const MeshBuilder& part) {
    const std::shared_ptr<Mesh> plain = part.Build();
    // Sends every vertex to one white spot of the texture. White leaves the vertex colour
    // unchanged, so striped and plain parts can share a material.
    std::ranges::fill(plain->uv, plainUV);
    mesh.Add(*plain);
}

/// The housing of the roller at the rear end.
MeshBuilder Housing(float x, float width, Color color, float grow) {
    // A positive grow pushes the outline outwards on all four sides and a negative one pulls it
    // in. With -0.008 the top is at 0.007 and the rear at -0.492.
    const float top = stepTop + grow, bottom = -depth - stepTop - grow, rear = stepRear - grow,
                front = stepFront + grow;
    MeshBuilder housing;
    // The profile is drawn with length as its first coordinate. The turn lays that along z and the
    // width along x. The lower rear edge is bevelled by 0.25.
    housing.At({x, 0, 0}, {0, -90, 0})
        .Paint(color)
        .Prism({{front, top}, {rear, top}, {rear, bottom + 0.25f}, {rear + 0.25f, bottom}, {front, bottom}},
               width);
    return housing;
}

void BuildStep(MeshBuilder& mesh) {
    // Slightly shrunk, so its top at 0.007 stays under the striped face at 0.015 and the two do
    // not flicker through each other.
    AddPlain(mesh, Housing(0.0f, 1.0f, graphite, -0.008f));
    const auto corner = [&](float x, float z, float v) {
        // The texture coordinate v stays between 0.02 and 0.48, a little inside the striped half,
        // so filtering does not draw in the white above it.
        return mesh.AddVertex({x, stepTop, z}, Dir::up, {x + 0.5f, v});
    };
    const int rearLeft = corner(-0.5f, stepRear, 0.02f), frontLeft = corner(-0.5f, stepFront, 0.48f);
    const int frontRight = corner(0.5f, stepFront, 0.48f), rearRight = corner(0.5f, stepRear, 0.02f);
    // Both triangles run the same way round and share the diagonal. Reversing the order would turn
    // the face downwards.
    mesh.AddTriangle(rearLeft, frontLeft, frontRight);
    mesh.AddTriangle(rearLeft, frontRight, rearRight);
}

/// Closes the right end of the rear housing.
void BuildLid(MeshBuilder& mesh) {
    // The plate fills x = 0 to 0.03, just outside the end it closes. It is not shrunk like the
    // step's housing, so it stands slightly proud of it.
    MeshBuilder lid = Housing(0.015f, 0.03f, graphite, 0.0f);
    // The turn about z lays the cylinder's axis along x. The placement also holds for the next
    // cylinder, whose six sides make it look like a bolt.
    lid.At({0.04f, -depth * 0.5f + 0.04f, -0.21f}, {0, 0, -90}).Paint(carrying).Cylinder(0.18f, 0.03f, 16);
    lid.Paint(graphite).Cylinder(0.08f, 0.06f, 6);
    AddPlain(mesh, lid);
}

void BuildConveyor(GameObject& object, LevelConveyor& item) {
    item.originalMeshVisualStep = LoadMesh("ConveyorStep");
    item.originalMeshVisualBelt = LoadMesh("ConveyorBelt");
    Conveyor& conveyor = object.AddComponent<Conveyor>();

    // The body is jerked back every step, so nothing that is seen hangs under it.
    GameObject& body = object.AddChild("Physical Belt");
    conveyor.rigidBody = body.AddComponent<Rigidbody>();
    conveyor.rigidBody->SetKinematic(true);
    const auto addBox = [](GameObject& parent, std::string name) -> GameObject& {
        return parent.AddChild(std::move(name)).AddComponent<BoxCollider>().GetGameObject();
    };
    // This collider moves with the rigid body, while the two step colliders hang under the object
    // itself and stay where they are.
    conveyor.mainBody = addBox(body, "Main Body");
    conveyor.frontStep = addBox(object, "Front Step");
    conveyor.backStep = addBox(object, "Back Step");

    // Preparing a level finds these by their names, and merges all but the belt.
    conveyor.visualBelt =
        Show(object.AddChild("Conveyor Belt"), "ConveyorBelt", {beltMaterial, paintedMaterial})
            .GetGameObject();
    // Object names have spaces and mesh names do not: "Lid" and "Front Left" give the object
    // "Conveyor Lid Front Left" with the mesh "ConveyorLid". The four lids share that mesh, made
    // for a right end, and are not placed or mirrored here.
    const auto addPart = [&](const std::string& kind, const std::string& place) -> GameObject& {
        return Show(object.AddChild("Conveyor " + kind + " " + place), "Conveyor" + kind, {stepMaterial})
            .GetGameObject();
    };
    conveyor.visualStepFront = addPart("Step", "Front");
    conveyor.visualStepBack = addPart("Step", "Back");
    conveyor.visualLidFrontLeft = addPart("Lid", "Front Left");
    conveyor.visualLidFrontRight = addPart("Lid", "Front Right");
    conveyor.visualLidBackLeft = addPart("Lid", "Back Left");
    conveyor.visualLidBackRight = addPart("Lid", "Back Right");
}

}  // namespace

void RegisterConveyor() {
    Resources::AddBakedAsset(beltMaterial, Belt);
    Resources::AddBakedAsset(stepMaterial, Step);
    AddMesh("ConveyorBelt", BuildBelt);
    AddMesh("ConveyorStep", BuildStep);
    AddMesh("ConveyorLid", BuildLid);
    AddItemTemplate("LevelConveyor", BuildConveyor);
}

}  // namespace ObstacleKit

}  // namespace Brimo
