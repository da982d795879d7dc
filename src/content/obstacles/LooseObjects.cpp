/*
 * Sets up the obstacles that move freely: crates that are pushed or spawned, and balls that are
 * pushed, dropped or shot. Crates get a frame and a panel material here, while balls are complete
 * templates. The three kinds of ball share one mesh and one builder, and differ in skin and in the
 * components added afterwards. RegisterLooseObjects ties the paths to their makers, and the ball
 * builder loads by those same paths.
 */
#include "content/obstacles/ObstacleKit.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "foundation/Layers.h"
#include "gameplay/objects/PushObject.h"
#include "gameplay/objects/SpawnerFallingObject.h"
#include "gameplay/objects/SpawnerProjectile.h"
#include "level/items/obstacles/LevelPushBall.h"

namespace Brimo {

namespace ObstacleKit {
namespace {

/// Columns: the corner square, whose outer corner is at the top left; the band, outer edge first; bevels.
std::shared_ptr<Material> CrateFrame(Color frameColor, Color bracket, Color bolt) {
    Painter frame = BoxLayout(frameColor);
    // Columns are measured on a layout 1024 wide. Starting at -10 here and ending at 1034 below
    // runs past the picture, so its outer edges stay solid.
    frame.Fill(Column(-10, 420), bracket).Fill(Column(770, 840), Shaded(frameColor, 0.6f));
    frame.Fill(Column(840, 1034), Shaded(frameColor, 1.1f));
    // The bolt spans 140 to 280 across and 372 to 652 along, which centres it on 512, the middle
    // of the layout.
    frame.Replace(Figure::Box({140, 372, 140, 280}, 60), bolt);
    return Textured(frame);
}

/// Diagonal slats. The generator repeats a panel 12.5 times a unit; this brings it to twice.
std::shared_ptr<Material> CratePanel(Color slat, Color gap) {
    Painter panel(64, 64, slat);
    panel.SetExtent({1, 1});
    // Each line rises at 45 degrees, half a unit from the next, so the panel repeats without a
    // seam. The lines at -1 and 1 just touch two opposite corners, which would lack their share of
    // the gap without them.
    for (float x = -1.0f; x <= 1.0f; x += 0.5f)
        panel.Replace(Figure::Line({{x - 1, -1}, {x + 2, 2}}, 0.1f), gap);
    return Scaled(Textured(panel), 2.0f / 12.5f);
}

/// A ball of diameter 1 with a ring round each of its six poles, so that it is seen to roll.
std::shared_ptr<Material> BallSkin(Color shell, Color ring, Color pole) {
    Painter skin(256, 128);
    // The picture's axes are angles: x goes once round the ball and y from pole to pole. Each
    // pixel is turned into a point on the unit sphere and coloured by that, so the rings stay
    // round in spite of the stretched layout.
    skin.SetExtent({2.0f * Math::pi, Math::pi}).Fill([=](Vec2 angles) {
        const Vec3 point = glm::abs(Vec3(std::sin(angles.y) * std::sin(angles.x), std::cos(angles.y),
                                         std::sin(angles.y) * std::cos(angles.x)));
        // Absolute values fold the six poles onto three, and the largest coordinate is the cosine
        // of the angle to the nearest one.
        const float fromPole = std::acos(std::max({point.x, point.y, point.z}));
        // Blends over 0.03 radians soften the borders. At 0.35 from a pole the first blend has
        // reached the ring and the second has not begun to turn to the shell.
        return Math::Lerp(Math::Lerp(pole, ring, Math::InverseLerp(0.26f, 0.29f, fromPole)), shell,
                          Math::InverseLerp(0.44f, 0.47f, fromPole));
    });
    return Textured(skin, 0.4f);
}

// Gives a ball what its three kinds share: layer, collider, body and looks. Callers add their own
// behaviour to the same object.
MeshRenderer& BuildBall(GameObject& object, const std::string& materialName) {
    object.SetLayer(Layers::Obstacle);
    object.AddComponent<SphereCollider>();
    object.AddComponent<Rigidbody>();
    return Show(object, "Ball", {"Materials/" + materialName});
}

void BuildSpawnerBall(GameObject& object) {
    BuildBall(object, "SpawnerBall");
    object.AddComponent<SpawnerBall>().soundEmitter =
        LevelObstacle::AddSoundEmitter(object, SoundEmitterType::SpawnerBall);
}

void BuildProjectile(GameObject& object) {
    SpawnerProjectile& projectile = object.AddComponent<SpawnerProjectile>();
    // Must come before the lookups below, since it adds the collider and the rigid body that they
    // fetch.
    projectile.renderer = BuildBall(object, "SpawnerProjectile");
    projectile.collider = object.GetComponent<Collider>();
    projectile.soundEmitter = LevelObstacle::AddSoundEmitter(object, SoundEmitterType::SpawnerProjectile);
    projectile.rigidbody = object.GetComponent<Rigidbody>();
    // Without gravity a shot keeps its height instead of dropping in an arc.
    projectile.rigidbody->useGravity = false;
    projectile.rigidbody->mass = 5.0f;
}

}  // namespace

void RegisterLooseObjects() {
    // Crate materials come in pairs: 1 is the frame and 2 the panel. Spawned crates and balls use
    // the danger colour where pushed ones use the pushable colour.
    Resources::AddBakedAsset("Materials/PushBox1", [] { return CrateFrame(pushable, graphite, steel); });
    Resources::AddBakedAsset("Materials/PushBox2",
                             [] { return CratePanel(Color::Hex(0xffe2b0), Shaded(pushable, 0.8f)); });
    Resources::AddBakedAsset("Materials/SpawnerBox1",
                             [] { return CrateFrame(danger, graphite, Glowing(danger)); });
    Resources::AddBakedAsset("Materials/SpawnerBox2", [] { return CratePanel(graphite, Glowing(danger)); });
    Resources::AddBakedAsset("Materials/PushBall",
                             [] { return BallSkin(pushable, graphite, Color::Hex(0xffe2b0)); });
    Resources::AddBakedAsset("Materials/SpawnerBall",
                             [] { return BallSkin(graphite, Glowing(danger), danger); });
    Resources::AddBakedAsset("Materials/SpawnerProjectile", [] {
        return BallSkin(Glowing(plasma), Glowing(Color::Hex(0xffd0fa)), Glowing(Colors::white));
    });
    // The radius of 0.5 gives the diameter of 1 that the skin is laid out for.
    AddMesh("Ball", [](MeshBuilder& mesh) { mesh.Sphere(0.5f); });

    Resources::AddTemplate("Prefabs/_Level/SpawnerBall", BuildSpawnerBall);
    Resources::AddTemplate("Prefabs/_Level/SpawnerProjectile", BuildProjectile);
    AddItemTemplate<LevelPushBall>("LevelPushBall", [](GameObject& object, LevelPushBall&) {
        BuildBall(object, "PushBall");
        // Of the three balls this is the one that gets PushObject, as the other two have spawner
        // components of their own.
        object.AddComponent<PushObject>();
    });
}

}  // namespace ObstacleKit

}  // namespace Brimo
