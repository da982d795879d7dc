/*
 * Gives tests of level objects the parts a level would normally supply. Objects are built and
 * wired first, then StartLevel raises the static level events that put them in motion, and
 * RestartLevel repeats the later part of that sequence. The helpers hang renderers and triggers on
 * child objects, so these can be moved or switched off apart from their owner.
 */
#pragma once

#include "engine/render/MeshRenderer.h"
#include "foundation/Layers.h"
#include "level/Level.h"
#include "physics/PhysicsTest.h"

namespace Brimo {

/// Level objects wired by hand, and driven by the level's events without a level.
class ObjectsTest : public PhysicsTest {
protected:
    static void StartLevel() {
        Level::OnLevelInit.Raise();
        RestartLevel();
    }
    static void RestartLevel() {
        // Reset comes before start, so objects are back in their initial state when they begin to
        // run.
        Level::OnLevelReset.Raise();
        Level::OnLevelStart.Raise();
    }

    static MeshRenderer& AddRenderer(GameObject& object, int slots = 1) {
        auto& renderer = object.AddComponent<MeshRenderer>();
        renderer.sharedMaterials.assign(slots, Material::Create(Shaders::lit));
        return renderer;
    }
    /// A child with a renderer of three slots.
    static GameObject& AddPart(Component& owner) {
        return AddRenderer(owner.GetGameObject().AddChild("Part"), 3).GetGameObject();
    }
    static Collider& AddTrigger(Component& owner) {
        auto& trigger = owner.GetGameObject().AddChild("Trigger").AddComponent<BoxCollider>();
        trigger.isTrigger = true;
        return trigger;
    }

    // AddBall alone leaves out the sphere's layer, which lets a test tell how an object treats the
    // player and other bodies.
    Rigidbody& AddPlayer(Vec3 position, Vec3 velocity = {}) {
        Rigidbody& ball = AddBall(position, velocity);
        ball.GetGameObject().SetLayer(Layers::DuravOdadid);
        return ball;
    }
};

}  // namespace Brimo
