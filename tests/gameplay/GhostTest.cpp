/*
 * Tests recorded runs: their text form, the recorder, and the player that turns a record into a
 * ghost sphere. Most ghost tests build a record with Along, load it into the player, start it and
 * compare the ghost with the sample positions step by step. Others feed broken or extreme records,
 * which must be refused without leaving objects behind or played without the view or camera
 * breaking down. The last one moves a sphere's view between the game and the menus.
 */
#include "engine/canvas/Text.h"
#include "gameplay/GameplayTest.h"
#include "gameplay/record/GameRecordPlayer.h"
#include "gameplay/record/GameRecorder.h"
#include "gameplay/record/PhysicalGhost.h"
#include "gameplay/visual/PlayerNameSphereDisplay.h"
#include "gameplay/visual/SphereManager.h"

namespace Brimo {
namespace {

using enum DuravOdadidModels;

TEST(GameRecordTest, WritesAndReadsItsText) {
    constexpr const char* text = "1#5#1.20000#19.00000#42.120#5#3#0,500,0|100,500,0#20#3#0,0,0#20#3#0,1000,0";
    // Reading tolerates spaces, a plus sign, a fourth coordinate and an extra field at the end,
    // and writing leaves them out. Coordinates are whole numbers scaled by the precision before
    // them: with 3, the value 500 stands for 0.5.
    GameRecord record("1#5#1.2# 19 #42.12#5#3#0,500,0,7|100,+500,0#20#3#0,0,0#20#3#0,1000,0#extra");
    EXPECT_TRUE(record.IsPlayable());
    EXPECT_EQ(record.Encode(), text);

    record.positionPrecision = 0;
    record.positions = {{2.5f, 3.5f, -0.4f}, {1e20f, -1e20f, NAN}};
    // With precision 0 the values become whole numbers. Halves go to the even neighbour, so 2.5
    // gives 2 and 3.5 gives 4. Values too large stop at the ends of a 32-bit integer, and NaN
    // becomes 0.
    EXPECT_THAT(record.Encode(), testing::HasSubstr("#2,4,0|2147483647,-2147483648,0#"));
    EXPECT_EQ(GameRecord().Encode(), "1#0#0.00000#0.00000#0.000#1#3##1#3##1#3#");
}

class GhostTest : public GameplayTest {
protected:
    GhostTest() { player.SetBrimoTarget(target); }

    /// A sample every five steps.
    static GameRecord Along(std::vector<float> distances) {
        // The text supplies the sample interval of five steps, and its own position is then
        // replaced. Five steps are 0.1 seconds, so distances that grow by 1 mean 10 units a
        // second.
        GameRecord record("1#5#1#16#1#5#3#0,0,0#20#3#0,0,0#20#3#0,1000,0");
        record.positions.clear();
        for (const float z : distances) record.positions.push_back(home + Dir::forward * z);
        return record;
    }

    GameRecordPlayer& player = GameRecordPlayer::Init();
};

// The flag tells whether the text can be read. The last four can, but have an interval of zero,
// below zero or far too large, or an impossible precision, so loading must refuse them as well.
// The unchanged object count shows that a refused load leaves nothing in the scene.
TEST_F(GhostTest, ATextThatIsNoRecordOrCannotBePlayedLoadsNothing) {
    const std::pair<const char*, bool> cases[] = {
        {"", false},
        {"1#0#0.00000#0.00000#0.000#1#3##1#3##1#3#", false},
        {"1#5#1#16#1#5#3#0,0,0#20#3#0,0,0#20#3", false},
        {"1#5#1#16#1#5#3#0,0#20#3#0,0,0#20#3#0,0,0", false},
        {"1#5#1#16#1#5#3#0,0,99999999999#20#3#0,0,0#20#3#0,0,0", false},
        {"1#5#1#16#1#0#3#0,0,0#20#3#0,0,0#20#3#0,0,0", true},
        {"1#5#1#16#1#5#3#0,0,0#-1#3#0,0,0#20#3#0,0,0", true},
        {"1#5#1#16#1#2000000000#3#0,0,0|0,0,0#20#3#0,0,0#20#3#0,0,0", true},
        {"1#5#1#16#1#5#-99#0,1,0#20#3#0,0,0#20#3#0,0,0", true},
    };
    const std::size_t objects = Scene::ObjectCount();
    for (const auto& [text, reads] : cases) {
        const GameRecord record(text);
        EXPECT_EQ(record.isValid, reads) << text;
        EXPECT_EQ(record.positions.empty(), !reads) << text;
        EXPECT_FALSE(player.LoadGameRecord(record, true, Ovi, true, "")) << text;
    }
    EXPECT_EQ(Scene::ObjectCount(), objects);

    // What is logged of a long text, or of a long field in it, is its start.
    const std::string digits(1'000'000, '7');
    // One log entry must hold the first 150 characters, and none may hold 1000 digits in a row, so
    // a huge text cannot flood the log.
    for (const std::string& text : {"1#5#1#16#1#" + digits, "1#5#1#16#1#5#3#0,0," + digits}) {
        EXPECT_FALSE(GameRecord(text).isValid);
        EXPECT_EQ(CountLogged(text.substr(0, 150)), 1);
        EXPECT_EQ(CountLogged(digits.substr(0, 1000)), 0);
    }
}

TEST_F(GhostTest, ARecordOfWildButFiniteNumbersPlaysToItsEnd) {
    // The precision used below is 0, so these are whole units and the ghost leaps by hundreds of
    // millions between samples. The last sample, (0, 1, 0), is where it must end.
    const std::string wild = "0,0,0|900000000,0,0|-900000000,0,0|0,-900000000,0|0,0,0|0,0,0|0,1,0";
    for (const int resolution : {1, 5}) {
        const GameRecord record(fmt::format("1#3#1#16#1#{0}#0#{1}#{0}#0#{1}#{0}#0#{1}", resolution, wild));
        const Ref<BrimoTarget> ghost = player.LoadGameRecord(record, false, Fireball, true, "Ann");
        ASSERT_TRUE(ghost);
        game->EnableCamera(true, ghost);
        player.StartPlaying();
        RunSeconds(1);
        const auto view = GameObject::Find("[Ghost][SphereView] Fireball")->GetComponent<VisualSphereView>();
        EXPECT_THAT(view->GetTransform().GetPosition(), IsNear(Dir::up));
        // A length of one shows that the leaps have not spoilt the rotation, for instance with
        // NaN.
        EXPECT_NEAR(Math::Length(view->spinContainer->Forward()), 1.0f, 0.001f);
        EXPECT_LT(Math::Distance(Rig().GetPosition(), Dir::up), 12.0f);
        player.UnloadGameRecords();
        RunFrames();
    }
}

// The 12 steps after the first pause still count, as it comes before a step has been recorded,
// while the 30 after the second do not. That leaves 12 + 9 = 21 steps, which fits positions at
// steps 0, 5, 10, 15 and 20 and ground normals at 0 and 20.
TEST_F(GhostTest, TheRecorderCountsOnlyTheStepsThatAreNotPaused) {
    GameRecorder& recorder = GameRecorder::Init();
    recorder.SetBrimoTarget(target);
    EXPECT_FALSE(recorder.GetGameRecord());
    recorder.StartRecording();
    recorder.PauseRecording();
    RunSteps(12);
    recorder.PauseRecording();
    RunSteps(30);
    recorder.ContinueRecording();
    RunSteps(9);
    EXPECT_EQ(recorder.GetGameRecord()->positions.size(), 5u);
    EXPECT_EQ(recorder.GetGameRecord()->groundNormals.size(), 2u);
    recorder.ResetRecording();
    // Continuing after a reset must not start a new recording.
    recorder.ContinueRecording();
    RunSteps();
    EXPECT_TRUE(recorder.GetGameRecord()->positions.empty());
}

TEST_F(GhostTest, ItBlendsBetweenSamplesButNotAcrossARespawnAndEndsAtTheFinish) {
    const std::size_t objects = Scene::ObjectCount();
    int step = 0;
    std::string events;
    player.OnStartedPlaying.Add(this, [&] { events += fmt::format("start {} ", step); });
    player.OnWillFinishPlaying.Add(this, [&](int ghost) { events += fmt::format("end{} {} ", ghost, step); });
    PhysicalGhost::OnGhostRespawned.Add(this, [&] { events += fmt::format("respawn {} ", step); });
    player.SetFinishPoint({{3, 2, 40}, {}});
    const Ref<BrimoTarget> ghost = player.LoadGameRecord(Along({0, 1, 30, 31, 32}), true, Hornet, true, "");
    player.StartPlaying();
    // Between the samples at 0 and 1 the ghost gains 0.2 a step. The leap from 1 to 30 counts as a
    // respawn, so it jumps there at step 5 and waits until the sample at step 10 before it blends
    // on.
    for (const float z : {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 30.0f, 30.0f, 30.0f, 30.0f, 30.0f, 30.0f, 30.2f}) {
        RunSteps();
        EXPECT_NEAR(ghost->position.z, z, 0.001f) << step;
        ++step;
    }
    // Five samples of five steps make 25, and the end is announced 18 steps earlier, at step 7.
    EXPECT_EQ(events, "start 0 respawn 5 end0 7 ");
    EXPECT_THAT(ghost->velocity, IsNear(Vec3(0, 0, 10), 0.01f));
    EXPECT_THAT(target->position, IsNear(home)) << "the ghost has pushed the player";

    player.PausePlaying();
    RunSteps(50);
    EXPECT_NEAR(ghost->position.z, 30.2f, 0.001f);
    player.ContinuePlaying();
    RunSeconds(1);
    // Once the record is over the ghost goes to the finish point, not to its last sample at z =
    // 32.
    EXPECT_THAT(ghost->position, IsNear(Vec3(3, 2, 40), 0.06f));
    player.UnloadGameRecords();
    RunSteps();
    EXPECT_EQ(Scene::ObjectCount(), objects);
}

TEST_F(GhostTest, ARecordShorterThanTheLeadOfItsEndAnnouncesItOnceAtTheStart) {
    int step = 0;
    std::vector<int> announcedAt;
    player.OnWillFinishPlaying.Add(this, [&](int) { announcedAt.push_back(step); });
    // Five steps a sample: up to four samples are shorter than the 18 steps by which the end is announced.
    const struct {
        std::vector<float> distances;
        std::vector<int> announcedAt;
    } cases[]{{{0}, {0}}, {{0, 1}, {0}}, {{0, 1, 2}, {0}}, {{0, 1, 2, 3}, {2}}, {{0, 1, 2, 3, 4}, {7}}};
    // Four samples last 20 steps, which puts the announcement at step 2. Three last 15, less than
    // the lead, so it comes at step 0. Each record is played twice, because the announcement has
    // to be made again on a replay.
    for (const auto& each : cases) {
        SCOPED_TRACE(each.distances.size());
        announcedAt.clear();
        player.LoadGameRecord(Along(each.distances), true, Hornet, false, "");
        for (int replay = 0; replay < 2; ++replay) {
            player.StartPlaying();
            for (step = 0; step < 40; ++step) RunSteps();
        }
        EXPECT_EQ(announcedAt.size(), 2 * each.announcedAt.size()) << "once each time it is played";
        EXPECT_EQ(announcedAt.at(0), each.announcedAt.at(0));
        player.UnloadGameRecords();
        RunSteps();
    }
}

TEST_F(GhostTest, ItMovesEvenlyFromFrameToFrameAndIsSeeThroughOnlyNearThePlayer) {
    // Model 77 does not exist, and the view appears under the name Ovi instead. The name holds a
    // tag that must be shown as plain text, since players choose it.
    player.LoadGameRecord(Along({0, 1, 2, 3, 4, 5, 6}), false, DuravOdadidModels{77}, false, "<b>Ann");
    player.StartPlaying();
    RunFrames(3);
    const Ref<VisualSphereView> view =
        GameObject::Find("[Ghost][SphereView] Ovi")->GetComponent<VisualSphereView>();
    const Text& nameLabel = *view->GetComponentInChildren<PlayerNameSphereDisplay>()->nameLabel;
    EXPECT_EQ(nameLabel.text, "<b>Ann");
    EXPECT_FALSE(nameLabel.richText);
    EXPECT_TRUE(view->tirePartGhost->IsActiveSelf() && !view->tirePart->IsActiveSelf());
    for (int frame = 0; frame < 25; ++frame) {
        const float before = view->GetTransform().GetPosition().z;
        RunFrames();
        // Physics steps and frames have different lengths, so equal movement in each frame needs a
        // view that blends between steps.
        ASSERT_NEAR(view->GetTransform().GetPosition().z - before, 10.0f / 60.0f, 0.001f);
    }
    // By now the ghost is more than 4 units ahead of the player, and the solid part replaces the
    // see-through one.
    EXPECT_TRUE(!view->tirePartGhost->IsActiveSelf() && view->tirePart->IsActiveSelf());
}

TEST_F(GhostTest, AViewGoesFromARunToTheMenusAndBack) {
    VisualSphereView& view = SphereManager::CreateVisualSphere(Fireball, false);
    game->SetVisualSphereGameController(SphereManager::PrepareForGame(view));
    SetRolling({10, 0, 0});
    RunSeconds(1);
    EXPECT_THAT(view.GetTransform().GetPosition(), IsNear(target->position));
    EXPECT_THAT(view.tiltContainer->Forward(), IsNear(Dir::right, 0.01f));

    GameObject& menus = GameObject::Create("Menus");
    SphereManager::PrepareForGarage(view, menus.AddChild("Garage").GetTransform());
    view.SetLevels(5, 5, 5);
    EXPECT_EQ(view.tirePart->GetLayer(), Layers::UI3D);
    // Preparing the view for the garage takes its game controller away. The respawn and the finish
    // that follow must work without one.
    EXPECT_FALSE(game->GetVisualSphereGameController());
    game->Respawn();
    game->FinishGame();
    RunSeconds(1);
    EXPECT_NEAR(view.GetTransform().GetEulerAngles().y, 190.0f, 0.2f);

    SphereManager::PrepareForGame(view);
    EXPECT_EQ(view.GetTransform().GetParent(), &menus.GetTransform());
    EXPECT_EQ(view.tirePart->GetLayer(), Layers::DuravOdadid);
    // Each change of place must replace the controller, or two of them would move the same view.
    EXPECT_EQ(view.GetGameObject().GetComponents<VisualSphereBaseController>().size(), 1u);
}

}  // namespace
}  // namespace Brimo
