/*
 * Moves a real physics body with sound emitters on it and listens to the output, so contacts,
 * sleep and steps come from the engine and not from faked calls. An emitter gets its type, is set
 * up by OnLevelInit and stays silent until OnLevelStart; a reset brings that silence back. The
 * sounds reach the output through the sound controller, which learns of emitters from a static
 * event.
 */
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "gameplay/objects/SoundEmitter.h"
#include "level/Level.h"
#include "sound/SoundTest.h"

namespace Brimo {
namespace {

using namespace SoundMeter;

/// A ball on a floor, beside the listener.
class SoundEmitterTest : public SoundTest {
protected:
    SoundEmitterTest() {
        // Has to be subscribed before any emitter is added, or the controller would not hear of
        // it.
        SoundEmitter::SoundEmitterCreated.Add(sound, &SoundController::OnSoundEmitterCreated);
        Transform& floor = Spawn<BoxCollider>().GetTransform();
        floor.SetLocalScale({200, 1, 200});
        // A unit box centred at -1 has its top at -0.5, so a ball of radius 0.5 rests with its
        // centre at 0, and the height of a drop is the distance fallen.
        floor.SetPosition({0, -1, 0});
        body.mass = 3.0f;
        body.maxAngularVelocity = 50.0f;
        body.GetGameObject().AddComponent<SphereCollider>();
    }

    SoundEmitter& AddEmitter(SoundEmitterType type) {
        SoundEmitter& emitter = body.GetGameObject().AddComponent<SoundEmitter>();
        emitter.type = type;
        // Raised last, when the type is already set.
        Level::OnLevelInit.Raise();
        return emitter;
    }

    float PeakOfDrop(float height) {
        // Even a drop of 0.2 takes about 0.2 seconds under ordinary gravity, so the impact comes
        // after the tenth of a second that Hear discards.
        body.SetPosition({0, height, 0});
        return Peak(Hear(2.0));
    }

    Rigidbody& body = Spawn<Rigidbody>();
};

TEST_F(SoundEmitterTest, ImpactsGrowWithTheFallButTheFirstAfterAResetIsSilent) {
    AddEmitter(SoundEmitterType::SpawnerProjectile);
    // The second run shows that a reset restores both silences: before the level starts, and for
    // the first impact after it.
    for (int run = 0; run < 2; ++run) {
        EXPECT_EQ(PeakOfDrop(1.0f), 0.0f);
        Level::OnLevelStart.Raise();
        EXPECT_EQ(PeakOfDrop(1.0f), 0.0f);
        const float soft = PeakOfDrop(0.2f);
        EXPECT_GT(soft, 0.02f);
        EXPECT_GT(PeakOfDrop(1.0f), 1.5f * soft);
        Level::OnLevelReset.Raise();
    }
}

TEST_F(SoundEmitterTest, ABallRollsAudiblyOnlyWhileItTouchesSomething) {
    AddEmitter(SoundEmitterType::PushBall);
    Level::OnLevelStart.Raise();
    // Two ways of leaving the floor other than by rolling off it; the emitter must forget its
    // contact in both.
    const std::function<void(bool)> waysOut[] = {[&](bool isOut) { body.GetGameObject().SetActive(!isOut); },
                                                 [&](bool isOut) { body.SetKinematic(isOut); }};
    for (const auto& takeOut : waysOut) {
        body.SetPosition({});
        body.SetVelocity({5, 0, 0});
        RunSeconds(0.7);
        EXPECT_GT(Decibels(Hear()), -50.0f);

        takeOut(true);
        // Back in play at a height of 10, the ball falls less than 2 units while it is heard. It
        // moves but touches nothing, so a contact remembered from before would show as sound.
        body.SetPosition({0, 10, 0});
        RunSeconds(1.0);
        takeOut(false);
        body.SetVelocity({5, 0, 0});
        EXPECT_LT(Decibels(Hear()), -90.0f);
    }
}

TEST_F(SoundEmitterTest, ASleepingBallRestsUntilAnotherKnocksItRolling) {
    const SoundEmitter& emitter = AddEmitter(SoundEmitterType::PushBall);
    Level::OnLevelStart.Raise();
    RunSeconds(1.5);
    EXPECT_TRUE(emitter.IsResting());

    Rigidbody& other = Spawn<Rigidbody>();
    other.mass = body.mass;
    other.GetGameObject().AddComponent<SphereCollider>();
    // At 12 units a second it covers the gap in well under the half second that follows.
    other.SetPosition({-3, 0, 0});
    other.SetVelocity({12, 0, 0});
    RunSeconds(0.5);
    EXPECT_FALSE(emitter.IsResting());
    EXPECT_GT(Decibels(Hear()), -50.0f);
}

TEST_F(SoundEmitterTest, APlatformHumsWhileItMovesAndHoldsThroughAPause) {
    body.SetKinematic(true);
    AddEmitter(SoundEmitterType::MovingPlatform);
    Level::OnLevelStart.Raise();
    EXPECT_EQ(Peak(Hear()), 0.0f);
    for (int step = 0; step < 25; ++step) {
        body.MovePosition(body.GetPosition() + Vec3(0.05f, 0, 0));
        RunSteps();
    }
    // No physics steps run in a pause, so the platform seems to stand still; the hum must go on
    // rather than take this for a stop.
    Time::SetScale(0.0f);
    EXPECT_GT(Decibels(Hear(1.0)), -45.0f);
    Time::SetScale(1.0f);
    RunSeconds(1.0);
    EXPECT_LT(Decibels(Hear()), -90.0f);
}

TEST_F(SoundEmitterTest, ABoxKnocksWhenItsSpinJumpsAndATrampolineWhenTriggered) {
    body.useGravity = false;
    body.SetPosition({0, 1, 0});
    AddEmitter(SoundEmitterType::PushBox).Init(true, false);
    body.SetAngularVelocity({1.9f, 0, 0});
    EXPECT_EQ(Peak(Hear()), 0.0f);
    // The spin jumps by 2.9, from 1.9 to -1, and knocks although it is now slower; the jump of 1.9
    // from rest was silent. It is the change that counts.
    body.SetAngularVelocity({-1, 0, 0});
    RunSeconds(1.0);
    // Reads the capture directly, since Hear would throw away the first tenth of a second and the
    // knock with it.
    EXPECT_GT(Peak(capture.samples), 0.05f);

    SoundEmitter& trampoline = AddEmitter(SoundEmitterType::Trampoline);
    trampoline.HandleTrigger();
    EXPECT_EQ(Peak(Hear()), 0.0f);
    Level::OnLevelStart.Raise();
    trampoline.HandleTrigger();
    EXPECT_GT(Peak(Hear()), 0.05f);
}

}  // namespace
}  // namespace Brimo
