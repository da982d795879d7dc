/*
 * Plays the older game from its own scene through simulated mouse and finger input, and checks the
 * states, events, ball and camera that result. The fixture loads the scene, lets it settle for a
 * second and only then starts to record state changes, so the lists in the tests begin with what
 * the test itself caused. Swipes go in as mouse input frame by frame, and RollTo chains them to
 * steer the ball. Much of the state is static or held by single instances, so a test that restarts
 * the engine has to call Open again.
 */
#include "app/Startup.h"
#include "engine/assets/Resources.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "foundation/storage/UserPrefs.h"
#include "legacy/BallBehaviour.h"
#include "legacy/BallBrimo.h"
#include "legacy/BallConfigParams.h"
#include "legacy/BallTouchHandler.h"
#include "legacy/Game.h"
#include "legacy/GestureSimulator.h"
#include "legacy/LevelZones.h"
#include "legacy/OrbitCamera.h"
#include "legacy/SpawnPointOld.h"
#include "support/EngineTest.h"

namespace Brimo::BrimoOld {
namespace {

using enum GameState;
using testing::ElementsAre;

class LegacyGameTest : public EngineTest {
protected:
    LegacyGameTest() { Open(); }

    void Open() {
        SetUpGame();
        engine->LoadScene("legacy");
        RunSeconds(1.0);
        // Both references are fetched anew here, since a restart followed by Open brings another
        // ball and camera.
        ball = BallBehaviour::GetInstance();
        rig = OrbitCamera::GetInstance();
        Game::GameStateChangedEvent.Add(this, [this] { states.push_back(Game::gameState); });
    }

    void Note(Event<>& event, const char* name) {
        event.Add(this, [this, name] { events.emplace_back(name); });
    }

    /// One stroke of the mouse from the screen's middle, in pixels.
    void Swipe(Vec2 stroke) {
        constexpr int frames = 6;
        // Seven frames cover the stroke from 0 to its full length. The mouse is moved before the
        // button goes down, so the press lands in the middle of the screen, and the frames after
        // the release let it be handled.
        for (int frame = 0; frame <= frames; ++frame) {
            InputFeed::MoveMouse(Screen::Size() * 0.5f + stroke * (static_cast<float>(frame) / frames));
            InputFeed::SetMouseButton(0, true);
            RunFrames();
        }
        InputFeed::SetMouseButton(0, false);
        RunFrames(2);
    }

    /// Swipes as a player would to roll to a point, seen from above.
    bool RollTo(Vec2 goal) {
        constexpr float pace = 7.0f;
        for (int swipe = 0; swipe < 60; ++swipe) {
            const Vec3 here = ball->GetRigidbodyPosition();
            const Vec3 way(goal.x - here.x, 0.0f, goal.y - here.z);
            if (Math::Length(way) < 2.5f || Game::gameState == Finished) return true;
            // What is steered is the change from the present velocity to one of 7 towards the
            // goal, turned into the camera's view because swipes act relative to it. At 50 pixels
            // per unit, a ball at rest would ask for 350 pixels and gets the limit of 150.
            const Vec3 change = Math::Euler(0.0f, -rig->current.angleHorizontal, 0.0f) *
                                (Math::Normalized(way) * pace - ball->velocity);
            Swipe(Math::ClampLength(Vec2(change.x, change.z) * 50.0f, 150.0f));
        }
        return false;
    }

    Ref<BallBehaviour> ball;
    Ref<OrbitCamera> rig;
    std::vector<GameState> states;
    std::vector<std::string> events;
};

TEST_F(LegacyGameTest, TheMouseRollsTheBallToTheFinish) {
    Note(Game::GameStartEvent, "start");
    Note(Game::WillDieEvent, "death");
    const Vec3 start(0, 0.5f, 4);
    EXPECT_THAT(ball->GetRigidbodyPosition(), IsNear(start, 0.05f));
    Note(Game::GameWillFinishEvent, "line");
    Note(Game::GameFinishEvent, "finish");
    Game::CheckpointActivatedEvent.Add(this,
                                       [this](int number) { events.push_back(std::to_string(number)); });
    bool hasSlid = false, hasLockedPitch = false, hasFixedView = false;

    const Vec2 course[] = {{0, 14},     {1, 18.5f},     {3, 21.5f},  {6.5f, 23.5f},  {11, 24.2f}, {18, 24.2f},
                           {27, 24.2f}, {36, 24.2f},    {42.5f, 25}, {45.5f, 27.2f}, {47.7f, 31}, {48.4f, 36},
                           {48.4f, 45}, {48.4f, 55.5f}, {48.4f, 65}, {48.4f, 80}};
    // The three conditions come and go along the course, so they are gathered at every goal and
    // checked at the end. They are sampled just there, so moving a goal can make one of them go
    // unseen.
    for (const Vec2& goal : course) {
        ASSERT_TRUE(RollTo(goal)) << testing::PrintToString(goal);
        hasSlid |= ball->isOnSlippery;
        hasLockedPitch |= rig->lockVertical;
        hasFixedView |= rig->horizontalFollow == CameraHorizontalFollowMode::fix;
    }
    RunSeconds(1.5);

    // The list has to match exactly, so a death on the way would fail the test as well.
    EXPECT_THAT(events, ElementsAre("start", "1", "2", "line", "finish"));
    EXPECT_THAT(states, ElementsAre(Playing, Finished));
    EXPECT_THAT((std::vector{hasSlid, hasLockedPitch, hasFixedView}), testing::Each(true));

    // Two checkpoints have been passed, yet with true the ball returns to the start of the level.
    Game::Respawn(true, 0.0f);
    RunSeconds(0.5);
    EXPECT_THAT(ball->GetRigidbodyPosition(), IsNear(start, 0.05f));
    EXPECT_EQ(Game::gameState, ReadyToStart);
}

TEST_F(LegacyGameTest, AFallRespawnsAtTheCheckpointUnlessAListenerHoldsIt) {
    // The swipe takes the game to Playing first. The ball is later put beside the track at x = -20
    // to make it fall.
    Swipe({0, 10});
    SpawnPointOld::SetPosition({0, 0.55f, 10}, false);
    float deathHeight = 0.0f;
    Game::WillDieEvent.Add(this, [&] { deathHeight = ball->GetTransform().GetPosition().y; });
    Game::WillRespawnEvent.Add(this, [] { Game::CancelRespawn(); });
    ball->GetTransform().SetPosition({-20, 0, 0});

    ASSERT_TRUE(RunUntil([] { return Game::gameState == CanceledSpawn; }));
    EXPECT_NEAR(deathHeight, -17.3f, 0.3f);
    EXPECT_EQ(Time::Scale(), 0.0f);
    // A held respawn stays held: the second that passes here adds no state to the list below.
    RunSeconds(1.0);
    Game::ContinueRespawn();
    RunSeconds(0.5);
    EXPECT_THAT(states, ElementsAre(Playing, WillSpawn, SpawningForReset, CanceledSpawn, SpawningForReset,
                                    ReadyToContinue));
    EXPECT_THAT(ball->GetRigidbodyPosition(), IsNear(Vec3(0, 0.5f, 10), 0.05f));

    Note(Game::GameStartEvent, "start");
    Swipe({0, 10});
    EXPECT_EQ(Game::gameState, Playing);
    // Going on from a checkpoint leads back to Playing without a second start event.
    EXPECT_THAT(events, testing::IsEmpty());
}

TEST_F(LegacyGameTest, PausingTwiceStillResumesAndAStateChangeDropsADelayedRespawn) {
    Game::Pause();
    Game::Pause();
    Game::Unpause(true);
    Game::Respawn(false, 0.5f);
    Swipe({0, 100});
    RunSeconds(1.0);
    // Had the second pause remembered Paused as the state to return to, ReadyToStart would be
    // absent here. The swipe then starts play before the 0.5 s delay is over, so no spawning state
    // follows WillSpawn.
    EXPECT_THAT(states, ElementsAre(Paused, ReadyToStart, WillSpawn, Playing));
}

TEST_F(LegacyGameTest, LoadingReplacesTheLevelAndAMissingOneLeavesNone) {
    Resources::AddTemplate("LevelPrefabs/Level.07/Level.07", [](GameObject& level) {
        level.AddChild("Level Start Old").GetTransform().SetLocalPosition({10, 0, 0});
        level.AddChild("Level Finish").GetTransform().SetLocalPosition({2, 0, 0});
    });
    // The respawn leaves a resume pending on purpose, which the load has to outlive; the states it
    // caused are cleared from the record.
    Game::Respawn(true, 0.0f);
    states.clear();
    Game::LoadLevel(7);
    RunSeconds(1.0);
    EXPECT_THAT(states, ElementsAre(LevelLoading, NoGame, LevelReady));
    EXPECT_FALSE(Game::BallActive()) << "the resume that was pending must not drop the parked ball";
    EXPECT_FALSE(GameObject::Find("LEVEL"));
    EXPECT_THAT(GameObject::Find("LEVEL Level.07")->GetTransform().GetPosition(), IsNear(Vec3(4, 0, 0)));
    // The level stands at x = 4 and its start at 10 within it, which makes 14.
    EXPECT_THAT(SpawnPointOld::GetInstance().GetTransform().GetPosition(), IsNear(Vec3(14, 0.75f, 0)));

    ExpectError("ERROR : level 123 prefab not found at path: LevelPrefabs/Level.123/Level.123");
    Game::LoadLevel(123);
    RunFrames(5);
    EXPECT_EQ(Game::gameState, NoGame);
    EXPECT_EQ(Game::currentLevelNumber, -1);
    EXPECT_FALSE(Game::IsLevelLoading());
}

TEST_F(LegacyGameTest, OverlappingLoadsLeaveOneLevel) {
    Game::LoadLevel(1);
    Game::LoadLevel(1);
    RunFrames(6);
    // The second load begins before the first has finished, and one finish zone shows that a
    // single level remains.
    EXPECT_EQ(Scene::FindComponents<FinishZone>().size(), 1u);
}

TEST_F(LegacyGameTest, InTheEditorANewSpawnPointGoesToTheDebugSpawn) {
    Application::SetEditor(true);
    // The scene's own spawn point has to go first, or the lookup would find it instead of the bare
    // object, which is matched by its name.
    Scene::DestroyImmediate(SpawnPointOld::GetSceneObject());
    GameObject& bare = GameObject::Create("SpawnPoint");
    GameObject::Create("DEBUG Spawn").GetTransform().SetPosition({1, 2, 3});
    EXPECT_EQ(&SpawnPointOld::GetSceneObject(), &bare);
    EXPECT_EQ(bare.GetTransform().GetPosition(), Vec3(1, 2, 3));
}

TEST_F(LegacyGameTest, AShakeIgnoresASecondAndPutsTheCameraBack) {
    const Transform& lens = rig->camera->GetTransform();
    rig->Shake(0.2f, 0.1f);
    // Were this accepted, the camera would still be moving after the 0.3 s below, as both its
    // values are far larger. The return is checked for exactly zero.
    rig->Shake(5.0f, 9.0f);
    RunFrames(3);
    EXPECT_THAT(Math::Length(lens.GetLocalPosition()), testing::AllOf(testing::Gt(0.0f), testing::Lt(0.15f)));
    RunSeconds(0.3);
    EXPECT_EQ(lens.GetLocalPosition(), Vec3(0.0f));
}

TEST_F(LegacyGameTest, TheVisualBallCanBeTurnedFromOutside) {
    BallBrimo& visual = *BallBrimo::GetInstance();
    visual.isActive = false;
    visual.SetDirection(Dir::forward);
    // A call turns the ball part of the way, so it is repeated until the direction has settled.
    for (int i = 0; i < 40; ++i) visual.SetAspect({}, Dir::right);
    EXPECT_THAT(visual.GetTransform().Forward(), IsNear(Dir::forward, 0.01f))
        << "at rest the spin does not turn it";
    for (int i = 0; i < 40; ++i) visual.SetAspect(Dir::forward, Dir::right);
    EXPECT_THAT(visual.GetTransform().Forward(), IsNear(Dir::right, 0.01f));
}

TEST_F(LegacyGameTest, AtTopSpeedADragOnlySteers) {
    const Ref<Rigidbody> body = ball->GetComponent<Rigidbody>();
    const auto velocityAfter = [&](Vec3 drag) {
        Game::Respawn(true, 0.0f);
        RunSteps(25);
        body->SetVelocity({0, 0, 24});
        // A ball of radius 0.5 that rolls at 24 without slipping spins at 24 / 0.5 = 48, so
        // friction does not upset the comparison at the start.
        body->SetAngularVelocity({48, 0, 0});
        ball->OneTouchBegin({});
        ball->OneTouchMove(drag);
        RunSteps();
        return body->GetVelocity();
    };
    const Vec3 coasting = velocityAfter({});
    // An empty drag gives the speed to compare with, as the ball may slow down by itself. At this
    // speed a forward drag adds nothing, a backward one brakes and a sideways one steers.
    EXPECT_NEAR(velocityAfter({0, 100, 0}).z, coasting.z, 0.01f);
    EXPECT_LT(velocityAfter({0, -100, 0}).z, coasting.z - 1.0f);
    EXPECT_GT(velocityAfter({100, 0, 0}).x, 1.0f);
}

TEST_F(LegacyGameTest, TheCameraPullsBackWithSpeedAndTurnsTheShortWay) {
    EXPECT_FLOAT_EQ(rig->wanted.distance, 4.0f);
    ball->SetManualData({0, 0.5f, 4}, {}, Math::Euler(-30, 320, 0) * Vec3(0, 0, 10), {});
    RunSteps();
    EXPECT_NEAR(rig->wanted.distance, 5.8f, 1e-3f);
    EXPECT_NEAR(rig->wanted.angleVertical, -10.0f, 0.01f);
    // From 0 to 320 the short way is 40 degrees back. One step covers a tenth of it and ends at
    // 356; the long way round would have given 32.
    EXPECT_NEAR(rig->current.angleHorizontal, 356.0f, 0.1f);

    rig->CustomBehaviourOnBallResetStart();
    rig->CustomBehaviourGateOpenEnd();
    RunFrames();
    EXPECT_FLOAT_EQ(rig->current.distance, 6.0f);
}

// The side view slows the game as much in a sixth of a second at any frame rate.
TEST_F(LegacyGameTest, TheSideViewSlowsTimeAlikeAtEveryFrameRate) {
    const Ref<Rigidbody> body = ball->GetComponent<Rigidbody>();
    const auto scaleAfter = [&](int framesPerSecond) {
        rig->EndLateralView();
        Time::SetScale(1.0f);
        body->SetVelocity({0, 0, 18});
        rig->SwitchToLateralView();
        // At 30, 60 and 144 frames a second this is 5, 10 and 24 frames, a sixth of a second in
        // all cases.
        for (int frame = 0; frame < framesPerSecond / 6; ++frame) engine->RunFrame(1.0 / framesPerSecond);
        return Time::Scale();
    };
    const float reference = scaleAfter(60);
    // At 60 frames a second a frame closes a fifth of the gap between 1 and 0.1, and ten of them
    // leave about 0.197. The same fifth at 30 frames a second would leave 0.395, so the share has
    // to depend on the frame time.
    EXPECT_NEAR(reference, 0.1f + 0.9f * std::pow(0.8f, 10.0f), 0.001f);
    for (const int framesPerSecond : {30, 144})
        EXPECT_NEAR(scaleAfter(framesPerSecond), reference, 0.02f * reference)
            << framesPerSecond << " frames a second";
}

TEST_F(LegacyGameTest, AJumpBecomesAFlightAfterFiveStepsAndWidensTheView) {
    Note(BallBehaviour::BallLiftOffEvent, "lift-off");
    Note(BallBehaviour::BallInAirPeakedEvent, "peak");
    Note(BallBehaviour::BallLandedEvent, "landing");
    ball->GetComponent<Rigidbody>()->SetVelocity({0, 6, 2});
    RunSteps(6);
    // For a few steps the ball is neither grounded nor airborne, which keeps a short hop from
    // counting as a flight; the next step makes it one.
    EXPECT_FALSE(ball->isGrounded || ball->isAirborne);
    RunSteps();
    EXPECT_TRUE(rig->inAirView);
    EXPECT_GT(rig->wanted.distance, 6.0f);

    RunSeconds(2.0);
    EXPECT_FALSE(rig->inAirView);
    EXPECT_THAT(events, ElementsAre("lift-off", "peak", "landing"));
}

TEST_F(LegacyGameTest, OnlyFiveTuningValuesComeBack) {
    BallConfigParams::forcePower = BallConfigParams::torquePower = 9.0f;
    BallConfigParams::applyTorque = true;
    Application::SetPaused(true);
    Restart();
    Open();
    EXPECT_EQ(UserPrefs::GetFloat("forcePower"), 9.0f);
    // The stored value is 9, yet forcePower comes back as 3.5, while the other two keep what was
    // set.
    EXPECT_EQ(BallConfigParams::forcePower, 3.5f);
    EXPECT_EQ(BallConfigParams::torquePower, 9.0f);
    EXPECT_TRUE(BallConfigParams::applyTorque);
}

TEST_F(LegacyGameTest, TheRightButtonSwipesInTheEditorOnly) {
    int moves = 0;
    BallTouchHandler::OneTouchMoveEvent.Add(this, [&](Vec3) { ++moves; });
    for (const bool isEditor : {false, true, true}) {
        Application::SetEditor(isEditor);
        InputFeed::SetMouseButton(1, true);
        InputFeed::SetMouseButton(1, false);
        RunFrames(3);
    }
    RunFrames(15);
    // One simulated swipe makes ten moves. The click outside the editor adds none, and neither
    // does the third, which comes while the swipe of the second is still running.
    EXPECT_EQ(moves, 10);
    EXPECT_GT(ball->velocity.z, 8.0f);

    Scene::FindComponent<GestureSimulator>()->TwoTouchEnd({}, 0.0f);
    RunFrames(15);
    EXPECT_EQ(moves, 20);
}

TEST_F(LegacyGameTest, ASecondFingerCountsOnlyWithMultiTouch) {
    BallTouchHandler::OneTouchEndEvent.Add(
        this, [this](Vec3 at) { events.push_back(fmt::format("end {}", at.x)); });
    BallTouchHandler::TwoTouchBeginEvent.Add(
        this, [this](Vec3 at, float gap) { events.push_back(fmt::format("two {} {}", at.x, gap)); });
    const Ref<BallTouchHandler> handler = Scene::FindComponent<BallTouchHandler>();
    InputFeed::FingerDown(1, {500, 300});
    RunFrames(3);
    EXPECT_TRUE(handler->shortTapPossible);
    InputFeed::FingerDown(2, {700, 300});
    RunFrames(30);
    EXPECT_FALSE(handler->shortTapPossible);
    // The history of touches is bounded: 33 frames have passed and 21 entries are kept.
    EXPECT_EQ(handler->lastTouches.size(), 21u);
    EXPECT_THAT(events, testing::IsEmpty());

    handler->multiTouchEnabled = true;
    RunFrames(2);
    // Once multi-touch is on, the stroke of the first finger ends at 500 before the pair begins,
    // at the middle of 500 and 700 and with a gap of 200.
    EXPECT_THAT(events, ElementsAre("end 500", "two 600 200"));
}

}  // namespace
}  // namespace Brimo::BrimoOld
