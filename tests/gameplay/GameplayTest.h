/*
 * Sets up the gameplay for tests, with the sphere resting on a flat floor and its camera on. The
 * constructor loads and starts the game, sets the speeds and the spawn point, then respawns and
 * activates, so a test begins with a sphere ready to move. Tests steer it by finger strokes
 * through Flick or set its motion directly with SetRolling.
 */
#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "foundation/Layers.h"
#include "foundation/resources/ResourceHandler.h"
#include "gameplay/Gameplay.h"
#include "gameplay/camera/CameraOperator.h"
#include "gameplay/sphere/PhysicalSphere.h"
#include "support/GameTest.h"

namespace Brimo {

/// The slowest sphere at rest in the middle of a wide floor, free to be steered. A pixel of drag is 1.5
/// units of steering.
class GameplayTest : public GameTest {
protected:
    static constexpr Vec3 home{0.0f, 0.5f, 0.0f};

    GameplayTest() {
        Screen::Set(1334, 750);
        // One unit thick and centred at -0.5, so its top is at y = 0 and a sphere of radius 0.5
        // rests with its centre at home.
        floor = AddBox({0, -0.5f, 0}, {2000, 1, 2000});
        game = ResourceHandler::LoadGameplay<Gameplay>();
        sphere = game->physicalSphere;
        body = sphere->GetComponent<Rigidbody>();
        target = game->GetBrimoTarget();
        game->SetStandaloneMode(false);
        game->Init();
        RunSteps();
        game->SetMaxTopSpeed(22.0f);
        game->SetTopSpeed(16.0f);
        game->SetHandling(0.9f);
        game->EnableCamera(true);
        game->SetSpawnPoint({home, {}});
        game->Respawn();
        game->Activate();
        game->SetInteractable(true);
        RunSteps(2);
    }

    BoxCollider& AddBox(Vec3 center, Vec3 size) {
        auto& box = Spawn<BoxCollider>("Box");
        box.GetGameObject().SetLayer(Layers::TerrainStatic);
        box.GetTransform().SetPosition(center);
        box.SetSize(size);
        return box;
    }

    /// A whole stroke in one movement. The next step takes it.
    void Flick(Vec2 pixels) {
        InputFeed::FingerDown(0, Screen::Size() / 2.0f);
        RunSteps();
        InputFeed::FingerMove(0, Screen::Size() / 2.0f + pixels);
        InputFeed::FingerUp(0);
        RunSteps();
    }

    // Gives the spin that fits rolling without slipping. Spin is speed divided by radius, and
    // dividing by 0.5 is the factor 2: at 10 units a second it turns by 20 radians a second.
    void SetRolling(Vec3 velocity) {
        body->SetVelocity(velocity);
        body->SetAngularVelocity(Math::Cross(Dir::up, velocity) * 2.0f);
    }

    Transform& Rig() const { return game->cameraOperator->GetTransform(); }

    Ref<BoxCollider> floor;
    Ref<Gameplay> game;
    Ref<PhysicalSphere> sphere;
    Ref<Rigidbody> body;
    Ref<BrimoTarget> target;
};

}  // namespace Brimo
