/*
 * Covers the objects that mark progress through a level, the finish, checkpoints, collectables and
 * vanishing ground, as well as the hovering of a finished ghost. Most cases start an animation,
 * interrupt it by a restart, a closing or a stop, and then let time run on, so that a leftover of
 * the old animation would show. Triggers, visible parts and materials are checked separately,
 * because an object can stop reacting to touch while it is still seen.
 */
#include "engine/assets/Resources.h"
#include "gameplay/objects/Checkpoint.h"
#include "gameplay/objects/CollectableContainer.h"
#include "gameplay/objects/FinishAnimator.h"
#include "gameplay/objects/FinishPlatform.h"
#include "gameplay/objects/ObjectsTest.h"
#include "gameplay/objects/TemporaryTerrain.h"
#include "gameplay/record/PhysicalGhost.h"
#include "gameplay/sphere/BrimoTarget.h"

namespace Brimo {
namespace {

class ProgressTest : public ObjectsTest {
protected:
    FinishPlatform& AddFinish() {
        auto& finish = Spawn<FinishPlatform>();
        finish.triggerCollider = AddTrigger(finish);
        // Going through the addresses of the members lets one loop give each of them a child of
        // its own.
        for (auto* part : {&finish.barrierLeft, &finish.barrierRight, &finish.keysBgTile, &finish.keysBgCap})
            *part = AddPart(finish);
        finish.keys.resize(3);
        for (auto* renderer :
             {&finish.rendMiddle, &finish.rendMarginLeft, &finish.rendMarginRight, &finish.rendBarrierLeft,
              &finish.rendBarrierRight, &finish.keys[0], &finish.keys[1], &finish.keys[2]})
            *renderer = AddPart(finish).GetComponent<MeshRenderer>();
        finish.matBarrierKeyOn = Material::Create(Shaders::lit);
        return finish;
    }
};

TEST_F(ProgressTest, TheFinishShowsALightForEachKeyItHasRoomFor) {
    FinishPlatform& finish = AddFinish();
    // Two locks for three lights: the closed one keeps its material, the open one gets
    // matBarrierKeyOn, and the third light has no lock and is hidden.
    finish.SetLocks({false, true});
    EXPECT_NE(finish.keys[0]->GetSharedMaterial(), finish.matBarrierKeyOn);
    EXPECT_EQ(finish.keys[1]->GetSharedMaterial(), finish.matBarrierKeyOn);
    EXPECT_FALSE(finish.keys[2]->GetGameObject().IsActiveSelf());
    // Twelve locks outnumber the three lights, and the surplus has to be ignored without reaching
    // past the end of keys.
    finish.SetLocks(std::vector<bool>(12, true));
    EXPECT_FLOAT_EQ(finish.keysBgTile->GetTransform().GetLocalScale().x, 1.21f);
    finish.SetLocks({});
    EXPECT_FALSE(finish.keysBgTile->IsActiveSelf());
}

TEST_F(ProgressTest, TheBarrierOpensAndStaysShutWhenClosedMidSwing) {
    FinishPlatform& finish = AddFinish();
    const auto opening = [&] { return finish.barrierRight->GetTransform().GetLocalEulerAngles().z; };
    finish.SetActivated(true);
    // The trigger works at once, although the barrier needs about a second to swing to 90 degrees.
    EXPECT_TRUE(finish.triggerCollider->IsEnabled());
    RunSeconds(1.1);
    EXPECT_NEAR(opening(), 90.0f, 0.01f);
    // Activating again starts from the closed position, and a quarter of a second later the swing
    // has not yet begun.
    finish.SetActivated(true);
    RunSeconds(0.25);
    EXPECT_EQ(opening(), 0.0f);
    RunSeconds(0.25);
    // Closed half a second in, the barrier must stay at 0 for the second that follows; a swing
    // still running would push it open again.
    finish.SetActivated(false);
    RunSeconds(1);
    EXPECT_EQ(opening(), 0.0f);
    EXPECT_FALSE(finish.triggerCollider->IsEnabled());
}

TEST_F(ProgressTest, WhatIsCollectedFliesOffAndIsBackAfterARestartInMidFlight) {
    // The template has to be registered before LoadCollectable, which builds the coin from it.
    Resources::AddTemplate("Prefabs/_Level/CollectableCoin", [](GameObject& object) {
        auto& coin = object.AddComponent<CollectableCoin>();
        coin.container = AddPart(coin);
        coin.trigger = AddTrigger(coin);
    });
    auto& container = Spawn<CollectableContainer>();
    container.GetTransform().SetPosition({1, 2, 3});
    container.LoadCollectable(CollectableTypes::coin);
    Collectable& coin = *container.collectable;
    auto& checkpoint = Spawn<Checkpoint>();
    checkpoint.triggerCollider = AddTrigger(checkpoint);
    for (auto* part : {&checkpoint.body, &checkpoint.partKey, &checkpoint.partFrame,
                       &checkpoint.partShineContainer, &checkpoint.partShine})
        *part = AddPart(checkpoint);
    StartLevel();

    // After 0.3 s the flight is over and the parts are hidden; after 0.1 s they are still flying
    // and visible. The triggers are off in both cases, so nothing is collected twice.
    for (const double seconds : {0.3, 0.1}) {
        coin.Collect();
        checkpoint.SetActivated(true);
        RunSeconds(seconds);
        EXPECT_FALSE(coin.trigger->IsEnabled() || checkpoint.triggerCollider->IsEnabled());
        EXPECT_EQ(coin.container->IsActiveSelf(), seconds < 0.2);
        EXPECT_EQ(checkpoint.partKey->IsActiveSelf(), seconds < 0.2);
        RestartLevel();
        // Time runs on after the restart because a flight that was not cancelled would move or
        // hide the parts again only now.
        RunSeconds(0.5);
        EXPECT_TRUE(coin.trigger->IsEnabled() && checkpoint.triggerCollider->IsEnabled());
        EXPECT_TRUE(coin.container->IsActiveSelf() && checkpoint.partKey->IsActiveSelf());
        EXPECT_THAT(coin.container->GetTransform().GetPosition(), IsNear(Vec3(1, 2, 3)));
        EXPECT_EQ(checkpoint.body->GetTransform().GetLocalPosition(), Vec3());
    }
}

TEST_F(ProgressTest, TemporaryGroundFadesUnderASphereAndReturnsWithARespawn) {
    BoxCollider& floor = AddFloor();
    const MeshRenderer& renderer = AddRenderer(floor.GetGameObject());
    floor.GetGameObject().AddComponent<TemporaryTerrain>();
    const auto saturation = [&] { return renderer.GetSharedMaterial()->GetFloat("_Saturation"); };
    int vanished = 0;
    TemporaryTerrain::OnTemporaryTerrainDisappeared.Add(
        this, [&](Collider& collider) { vanished += &collider == &floor; });
    StartLevel();
    // A plain ball rests on the ground for a second without fading it; the sphere's layer is what
    // sets it off.
    AddBall({5, 0.5f, 0});
    RunSeconds(1);
    EXPECT_EQ(saturation(), 1.0f);

    const Rigidbody& ball = AddPlayer({0, 0.5f, 0});
    RunSteps(51);
    EXPECT_NEAR(saturation(), 0.625f, 1e-4f);
    RunSeconds(2);
    EXPECT_EQ(vanished, 1);
    // The ball can only be this low if the collider went along with the picture.
    EXPECT_LT(ball.GetPosition().y, -3.0f);

    // A ghost's respawn alone, without a level reset, has to bring back the collider, the renderer
    // and the full colour.
    PhysicalGhost::OnGhostRespawned.Raise();
    EXPECT_TRUE(floor.IsEnabled() && renderer.IsEnabled());
    EXPECT_EQ(saturation(), 1.0f);
}

TEST_F(ProgressTest, AFinishedGhostHoversUntilStopped) {
    auto& animator = Spawn<FinishAnimator>();
    const auto& target = *(animator.brimoTarget = Spawn<BrimoTarget>());
    animator.finishPoint.position = {4, 1, 9};
    animator.Play();
    RunSeconds(2.4);
    // While it plays, the target hovers around the finish point, here 0.05 above it.
    EXPECT_THAT(target.position, IsNear(Vec3(4, 1.05f, 9), 0.001f));
    RunSeconds(2);
    animator.Stop();
    RunSeconds(1);
    // Stopping brings the target back to the finish point itself instead of leaving it at the
    // height it had reached.
    EXPECT_THAT(target.position, IsNear(Vec3(4, 1, 9), 0.001f));
}

}  // namespace

}  // namespace Brimo
