/*
 * Shows a sample ball or box in front of the portal while the level is edited, and for a run
 * copies the settings to the ObjectSpawner component and removes the sample. The distance from the
 * portal is worked out in one place for both, and for boxes it is measured on the sample itself. A
 * box sample must therefore exist, already turned, before GetObjectOffset is called, and must
 * outlast that call in PrepareForGame.
 */
#include "level/items/obstacles/LevelObjectSpawner.h"

#include "engine/assets/Resources.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "foundation/Layers.h"
#include "foundation/resources/ResourceHandler.h"
#include "geometry/generators/boxes/GeneratorPushBox.h"
#include "level/items/SelectParent.h"

namespace Brimo {
namespace {

constexpr const char* previewName = "SpawingObject";
constexpr float portalClearance = 0.05f;

}  // namespace

void LevelObjectSpawner::Refresh() {
    SetNumberedName("Object Spawner ");
    // Scaling the portal and not the level object keeps the preview, a child of the level object,
    // at its own size.
    GetSpawner().portal->GetTransform().SetLocalScale(Vec3(size));
    RefreshSpawningObject();
    RefreshLocation();
}

void LevelObjectSpawner::PrepareForGame() {
    DestroyChildren(HandOverLevelObject("Object Spawner"), "Arrow");
    ObjectSpawner& spawner = GetSpawner();
    CopyClockTo(spawner);
    spawner.spawningSpeed = spawningSpeed;
    spawner.objectType = objectType;
    spawner.objectSize = objectSize;
    spawner.objectRotation = objectRotation;
    spawner.objectOffset = GetObjectOffset();
    // The box for the run is a new object under another name than the preview's, so the removal by
    // name on the next line leaves it in place.
    if (SpawnsBoxes()) spawner.SetSpawningObject(*CreateSpawnerBox());
    DestroySpawningObject();
    LevelItem::PrepareForGame();
}

void LevelObjectSpawner::DescribeSettings(Fields& fields) {
    LevelSpawner::DescribeSettings(fields);
    fields("size", size);
    fields("spawningSpeed", spawningSpeed);
    fields("objectType", objectType);
    fields("objectSize", objectSize);
    fields("objectRotation", objectRotation);
}

void LevelObjectSpawner::CheckSettings() {
    Require(std::min({size, spawningSpeed, objectSize.x, objectSize.y, objectSize.z}) > 0.0f,
            "size, spawningSpeed and objectSize must be above 0");
    LevelSpawner::CheckSettings();
    // The mesh is dropped; the call is there to let the generator object to the box's sizes.
    if (SpawnsBoxes()) GenerateBoxMesh();
}

float LevelObjectSpawner::ShortestLife() const {
    constexpr float g = Physics::standardGravity;
    const float fall = SpawnerObject::fallDistance;
    // This is the positive root of v * t + g * t * t / 2 = fall. In round figures, v = 3, g = 10
    // and a fall of 2 give (7 - 3) / 10 = 0.4, and 3 * 0.4 + 5 * 0.16 is 2 again.
    return (std::sqrt(spawningSpeed * spawningSpeed + 2.0f * g * fall) - spawningSpeed) / g;
}

float LevelObjectSpawner::GetObjectOffset() {
    const float halfDepth =
        SpawnsBoxes()
            ? GetLocalBounds(*spawningObject->GetComponent<MeshFilter>(), LevelObject()->GetTransform()).max.z
            : objectSize.z * 0.5f;
    // Half the portal's thickness grows with its size, while the clearance is fixed. A ball of 1
    // at a portal of size 1 stands at 0.55 plus half of portalThickness.
    return halfDepth + ObjectSpawner::portalThickness * size * 0.5f + portalClearance;
}

Bounds LevelObjectSpawner::GetLocalBounds(const MeshFilter& target, const Transform& parent) {
    const Mat4 toParent = parent.WorldToLocal() * target.GetTransform().LocalToWorld();
    const Vec3 extents = target.sharedMesh->GetBounds().Size() * 0.5f;
    // Cutting the matrix to 3x3 drops the translation, so where the target stands has no effect. A
    // unit cube turned 45 degrees about y grows from 0.5 to about 0.707 in z.
    return Bounds{-extents, extents}.Transformed(Mat4(glm::mat3(toParent)));
}

std::vector<LevelObstacle::Surface> LevelObjectSpawner::Surfaces() const {
    std::vector<Surface> surfaces{{{}, Dir::forward}};
    // The order of the directions fixes surface numbers 1 to 4. At size 2 the points lie 1.47 from
    // the centre.
    for (const Vec3& outwards : {Dir::down, Dir::up, Dir::right, Dir::left}) {
        surfaces.push_back({.center = outwards * radius * size, .inwards = -outwards, .up = Dir::forward});
    }
    return surfaces;
}

ObjectSpawner& LevelObjectSpawner::GetSpawner() {
    return *LevelObject()->GetComponent<ObjectSpawner>();
}

void LevelObjectSpawner::RefreshSpawningObject() {
    DestroySpawningObject();
    const Ref<SpawnerFallingObject> preview = SpawnsBoxes() ? CreateSpawnerBox() : CreateSpawnerBall();
    // If the ball cannot be loaded, the spawner is left without a preview.
    if (!preview) return;
    spawningObject = preview->GetGameObject();
    spawningObject->name = previewName;
    spawningObject->AddComponent<SelectParent>();
    Transform& transform = preview->GetTransform();
    transform.SetParent(&LevelObject()->GetTransform(), Keep::LocalPose);
    transform.SetLocalRotation(objectRotation);
    // The position comes last, because for a box GetObjectOffset reads spawningObject and needs
    // its final parent and rotation.
    transform.SetLocalPosition(Dir::forward * GetObjectOffset());
}

void LevelObjectSpawner::DestroySpawningObject() {
    // Searching by name also finds a preview that spawningObject does not refer to.
    DestroyChildren(*LevelObject(), previewName);
}

std::shared_ptr<Mesh> LevelObjectSpawner::GenerateBoxMesh() const {
    const std::shared_ptr<Mesh> mesh = Mesh::Create("SpawnerBox_renderer");
    GeneratorPushBox{.size = objectSize, .edgeSize = 0.02f, .cornerSize = 0.25f}.GenerateMesh(*mesh);
    return mesh;
}

Ref<SpawnerFallingObject> LevelObjectSpawner::CreateSpawnerBall() const {
    const Ref<SpawnerBall> ball = ResourceHandler::LoadSpawnerBall();
    if (!ball) return {};
    ball->size = objectSize.z;
    ball->GetGameObject().name = "Spawner Ball";
    ball->GetTransform().SetLocalScale(objectSize);
    return ball;
}

Ref<SpawnerFallingObject> LevelObjectSpawner::CreateSpawnerBox() {
    const auto build = [&](GameObject& object) {
        object.SetLayer(Layers::Obstacle);
        MeshRenderer::AddTo(object, GenerateBoxMesh(),
                            {Resources::Load<Material>("Materials/SpawnerBox1"),
                             Resources::Load<Material>("Materials/SpawnerBox2")});
        BoxCollider& collider = object.AddComponent<BoxCollider>();
        // The size is in the mesh and the collider, so the box needs no scale of its own, unlike
        // the ball.
        collider.SetSize(objectSize);
        collider.material = Resources::Load<PhysicMaterial>("PhysicsMaterials/PushBox");
        object.AddComponent<Rigidbody>();
        SoundEmitter& emitter = AddSoundEmitter(object, SoundEmitterType::SpawnerBox);
        SpawnerBox& box = object.AddComponent<SpawnerBox>();
        box.size = objectSize;
        box.soundEmitter = emitter;
    };
    return GameObject::Build("Spawner Box", build, &LevelObject()->GetTransform())
        .GetComponent<SpawnerFallingObject>();
}

}  // namespace Brimo
