/*
 * Plays the debug harness as a tester would: it opens a scene, picks levels and spawn points,
 * steers, and changes settings. The fixture acts through the events of the panel, the respawner
 * and simulated keys, then compares the timer, camera, ball and labels with what the level says.
 * Open comes first, as it finds the controller and the gameplay that the other helpers use, and
 * Choose then fills in the level. Profiles, settings and level files that are read while a scene
 * loads have to be stored before Open.
 */
#include "app/Startup.h"
#include "debug/controls/SceneSwitches.h"
#include "debug/harness/DebugController.h"
#include "debug/harness/PlaytestScene.h"
#include "debug/harness/StateDebugGame.h"
#include "debug/overlays/HudStats.h"
#include "debug/playtest/DebugRespawner.h"
#include "debug/playtest/PlayTestController.h"
#include "debug/replay/InGameRaceReplay.h"
#include "debug/tuning/PersistentSettings.h"
#include "debug/tuning/SettingsController.h"
#include "debug/tuning/SettingsHolder.h"
#include "engine/canvas/controls/Button.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Files.h"
#include "engine/platform/Input.h"
#include "engine/platform/Settings.h"
#include "engine/render/Light.h"
#include "foundation/storage/UserPrefs.h"
#include "foundation/time/GameTimer.h"
#include "gameplay/Gameplay.h"
#include "gameplay/camera/CameraOperator.h"
#include "gameplay/sphere/BrimoTarget.h"
#include "gameplay/sphere/PhysicalSphere.h"
#include "gameplay/visual/SphereManager.h"
#include "level/Level.h"
#include "support/EngineTest.h"

namespace Brimo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class PlaytestTest : public EngineTest {
protected:
    PlaytestTest() { SetUpGame(); }

    // The references are looked up after twenty frames, when the scene has loaded. A second call
    // replaces them, but level keeps its old value until Choose.
    void Open(const char* scene = "playtest") {
        engine->LoadScene(scene);
        RunFrames(20);
        ui = Scene::FindComponent<PlayTestController>();
        gameplay = Gameplay::Instance();
    }
    // Raises the event that the panel raises for a picked level, with 1 as its version. If the
    // level cannot be loaded, level is null afterwards.
    void Choose(int levelID) {
        ui->OnLevelSelected.Raise(levelID, 1);
        RunFrames(10);
        level = Scene::FindComponent<Level>();
    }
    // Holds the key for the given time; the two frames after it let the game see the release.
    void Steer(double seconds) {
        InputFeed::SetKey(KeyCode::UpArrow, true);
        RunSeconds(seconds);
        InputFeed::SetKey(KeyCode::UpArrow, false);
        RunFrames(2);
    }
    // The cast is to a reference, so it throws if the controller is in any other state than the
    // game.
    static StateDebugGame& State() {
        return dynamic_cast<StateDebugGame&>(
            *Scene::FindComponent<DebugController>()->GetStateMachine()->CurrentState());
    }
    static DebugRespawner& Respawner() { return *Scene::FindComponent<DebugRespawner>(); }
    // The buttons are read afresh on each call, since a selector gets new ones when the level
    // changes.
    static std::vector<std::string> LabelsOf(const Selector& selector) {
        std::vector<std::string> labels;
        for (const Ref<SelectorButton>& button :
             selector.GetGameObject().GetComponentsInChildren<SelectorButton>())
            labels.push_back(button->textfield->text);
        return labels;
    }

    Ref<PlayTestController> ui;
    Ref<Gameplay> gameplay;
    Ref<Level> level;
};

TEST_F(PlaytestTest, ARunLastsFromTheFirstSteeringToAFinishAndASpawnPointGivesControlBack) {
    Open();
    Choose(1);
    // Reaching the finish without having steered through the level must be noticed: the
    // checkpoints on the way were never touched.
    Respawner().OnSpawnButtonSelected(Selector::finishId);
    gameplay->OnFinishReached.Raise();
    EXPECT_EQ(CountLogged("Some checkpoints have not been activated!"), 1);

    Respawner().OnSpawnButtonSelected(0);
    Steer(1);
    // A fall in the middle of a run counts as a death but does not stop the clock. Steering for 1
    // second and then 0.5 gives about 1500 milliseconds, where a clock started again would show
    // about 500.
    gameplay->SphereIsFallingForQuiteSomeTime();
    Steer(0.5);
    EXPECT_GT(ui->runTimer->GetTime(), 1400);
    EXPECT_EQ(State().runDeaths, 1);

    Respawner().OnSpawnButtonSelected(Selector::finishId);
    Steer(1.5);
    ASSERT_TRUE(State().HasFinished());
    EXPECT_EQ(gameplay->cameraOperator->CurrentMode(), CameraMode::gamefinish);

    // After a finish, a spawn point puts the camera back into play, and the next steering starts a
    // new run. Its clock shows about 500 milliseconds, below the 600 allowed, so nothing of the
    // old run is left in it.
    ui->OnSpawnpointSelected.Raise(0);
    EXPECT_EQ(gameplay->cameraOperator->CurrentMode(), CameraMode::game);
    Steer(0.5);
    EXPECT_TRUE(State().runInProgress);
    EXPECT_LT(ui->runTimer->GetTime(), 600);
}

TEST_F(PlaytestTest, TheSettingsPanelOffersTheSpawnpointsOfTheBottomBarByTheSameNumbers) {
    Open();
    Choose(2);
    const std::vector<std::string> bar = LabelsOf(*Respawner().spawnSelector);
    // Two buttons more than there are spawn points: 0 for the start of the level, and one at the
    // end for the finish.
    EXPECT_EQ(std::ssize(bar), level->GetAllSpawnpointsNum() + 2);
    ui->settingsPanel->SetActive(true);
    // The panel needs a frame after being shown before its buttons can be read.
    RunFrames(1);
    EXPECT_EQ(LabelsOf(*ui->spawnSelector), bar);
    ui->settingsPanel->SetActive(false);

    const int last = level->GetAllSpawnpointsNum();
    for (const int number : {last, 0}) {
        SCOPED_TRACE(number);
        ui->OnSpawnpointSelected.Raise(number);
        RunFrames(3);
        // 0 is the start, so the button n belongs to the spawn point with the index n - 1.
        const Vec3 expected = number == 0 ? level->GetStartSpawnPoint().position
                                          : level->GetSpawnPointByIndex(number - 1).position;
        EXPECT_THAT(gameplay->GetBrimoTarget()->position, IsNear(expected, 1.0f));
    }
}

TEST_F(PlaytestTest, TheRespawnerFollowsTheLevelAndMarksCheatingUntilTheNext) {
    Open();
    Choose(2);
    // Level 2 has two spawn points, numbered from 1, between the start and the last button.
    EXPECT_THAT(LabelsOf(*Respawner().spawnSelector), ElementsAre("0", "1", "2", "1457"));
    Respawner().OnSpawnButtonSelected(2);
    RunFrames(3);
    // Button 2 leads to index 1. The distance allowed leaves room for the ball to move during the
    // three frames.
    EXPECT_THAT(gameplay->GetBrimoTarget()->position, IsNear(level->GetSpawnPointByIndex(1).position, 1.0f));
    EXPECT_TRUE(Cheats::cheatingUsed);
    ui->OnSpawnpointSelected.Raise(Selector::finishId);
    RunFrames(3);
    EXPECT_THAT(
        gameplay->GetBrimoTarget()->position,
        IsNear(GameObject::Find("FinishPlatform")->GetTransform().GetPosition() + 6.0f * Dir::up, 0.5f));

    Choose(1);
    // The mark is set by a jump to a spawn point and cleared by choosing the next level.
    EXPECT_FALSE(Cheats::cheatingUsed);
    EXPECT_EQ(std::ssize(LabelsOf(*Respawner().spawnSelector)), level->GetAllSpawnpointsNum() + 2);
    Respawner().spawnSelector->Select(1);
    EXPECT_EQ(Respawner().spawnSelector->GetSelectedIndex(), 1);
    // No button has the number 99, so the selection is cleared to -1 instead of staying on 1.
    Respawner().spawnSelector->Select(99);
    EXPECT_EQ(Respawner().spawnSelector->GetSelectedIndex(), -1);

    // After a level that cannot be found, the spawn events must pass without harm, and the bar
    // must not keep the buttons of the level before.
    ExpectError("Level asset bundle not found for levelID:99 levelVersion:1");
    Choose(99);
    ui->OnSpawnpointSelected.Raise(0);
    Respawner().OnSpawnButtonSelected(Selector::finishId);
    RunSeconds(3);
    EXPECT_TRUE(LabelsOf(*Respawner().spawnSelector).empty());
}

TEST_F(PlaytestTest, AViewPlacedInTheSceneBecomesThePlayersSphere) {
    Ref<VisualSphereView> view;
    // The builder runs when the scene is loaded, inside Open, and hands the view out through the
    // captured reference.
    Scene::Register("custom", [&] {
        view = SphereManager::CreateVisualSphere(DuravOdadidModels::Nova9, false);
        GameObject& harness = GameObject::Create("Harness");
        // Inactive while it is put together, so that the controller starts with customSphereView
        // already set.
        harness.SetActive(false);
        harness.AddComponent<DebugController>().customSphereView = view;
        harness.SetActive(true);
    });
    Open("custom");
    Choose(1);
    Steer(1);
    EXPECT_THAT(view->GetTransform().GetPosition(), IsNear(gameplay->GetBrimoTarget()->position, 0.5f));
}

TEST_F(PlaytestTest, TheStoredProfileIsAppliedAndABadOneGivesDefaults) {
    PlaytestData stored;
    stored.SetDefault();
    stored.currentlySelected = 9;
    // The text for selection 9 is made before the number changes. 10 is well-formed JSON too, but
    // it selects no sphere and falls back to the default speed of 16, as do the broken text and
    // the empty list.
    const std::string best = Json::ToText(stored);
    stored.currentlySelected = 10;
    const std::pair<std::string, float> cases[] = {{best, 24.0f},
                                                   {Json::ToText(stored), 16.0f},
                                                   {"{", 16.0f},
                                                   {R"({"currentlySelected":9,"spheresProps":[]})", 16.0f}};
    for (const auto& [text, topSpeed] : cases) {
        // Stored before Open, because the profile is applied as the scene starts.
        UserPrefs::SetString(PlaytestData::key, text);
        Open();
        EXPECT_EQ(gameplay->physicalSphere->topSpeed, topSpeed) << text;
    }
}

TEST_F(PlaytestTest, AFileIsCheckedAsTheBakeChecksItWhenOpenedAndAtEachReload) {
    const std::filesystem::path file = dataFolder / "draft.json";
    const auto write = [&](std::string_view finish) {
        // Doubled braces are literal ones to fmt, and the single pair takes the finish. That text
        // brings its own leading comma, so the list stays valid JSON without it.
        ASSERT_TRUE(Files::Write(file, fmt::format(R"({{"id": 7, "items": [{{"straight": 20, "width": 7.2}},
            {{"class": "LevelStart"}}, {{"straight": 20}}{}]}})",
                                                   finish)));
    };
    const auto reload = [&] {
        // One frame with the key down is one press; twenty more let the scene load again.
        InputFeed::SetKey(KeyCode::F5, true);
        RunFrames();
        InputFeed::SetKey(KeyCode::F5, false);
        RunFrames(20);
    };
    Settings::Set(PlaytestScene::levelSetting, file.string());
    // The file has no finish yet, so no level may be built from it.
    ExpectError("draft.json: a level needs exactly one LevelFinish");
    write("");
    Open();
    EXPECT_FALSE(Scene::FindComponent<Level>());

    write(R"(, {"class": "LevelFinish"})");
    reload();
    EXPECT_TRUE(Scene::FindComponent<Level>());

    // Items are counted from 1: a straight, the start and a second straight come before the
    // finish, which is therefore #4.
    ExpectError("draft.json: item '#4': it hangs on no track");
    write(R"(, {"class": "LevelFinish", "parent": ""})");
    reload();
    // The level from the good reload must not stay when the file fails its check.
    EXPECT_FALSE(Scene::FindComponent<Level>());
}

TEST_F(PlaytestTest, TheNextSceneIsNeverTheGame) {
    Open();
    // Registered last, so the next scene has to be looked for from the front of the list again,
    // where the game must be passed over. The controller is disabled, as the test calls only its
    // LoadNextScene.
    Scene::Register("last",
                    [] { GameObject::Create("Next").AddComponent<PlayTestController>().SetEnabled(false); });
    engine->LoadScene("last");
    Scene::FindComponent<PlayTestController>()->LoadNextScene();
    RunFrames();
    EXPECT_EQ(Scene::ActiveName(), "playtest");
}

TEST_F(PlaytestTest, TheCornerShowsStatisticsAndEachShowingFlipsTheShadows) {
    Open();
    Choose(1);
    const auto clickCorner = [&] {
        InputFeed::MoveMouse({20, 20});
        InputFeed::SetMouseButton(0, true);
        InputFeed::SetMouseButton(0, false);
        RunFrames(4);
        return level->GetMainLight()->shadows;
    };
    using enum LightShadows;
    // Braces evaluate the three clicks from left to right. The first shows the statistics and
    // turns the shadows off, the second hides them and changes nothing, and the third shows them
    // again and turns the shadows on.
    EXPECT_THAT((std::array{clickCorner(), clickCorner(), clickCorner()}), ElementsAre(None, None, Hard));

    HudStats& stats = *Scene::FindComponent<HudStats>();
    // A collider on the ignored layer must not turn up in the log by its name.
    Spawn<CapsuleCollider>("Unseen").GetGameObject().SetLayer(HudStats::ignoredLayer);
    Spawn<CapsuleCollider>().GetGameObject().SetActive(false);
    stats.RefreshStats();
    EXPECT_THAT(stats.textStats->text, HasSubstr("Capsule: 1\n"));
    EXPECT_EQ(CountLogged("Unseen"), 0);
}

TEST_F(PlaytestTest, ASecondReplayButtonLeavesTheFirstAlone) {
    Spawn<InGameRaceReplay>();
    // The race is shared by all instances. The second button has to remove itself without clearing
    // the race or the first button's hold on it.
    InGameRaceReplay::race = BackendRace();
    const Ref<InGameRaceReplay> second = Spawn<InGameRaceReplay>();
    RunFrames(2);
    EXPECT_FALSE(second);
    EXPECT_TRUE(InGameRaceReplay::isActive() && InGameRaceReplay::race);
}

TEST_F(PlaytestTest, TuningStartsFromAnEmptyStoreAndReachesTheSphereWhenThePanelCloses) {
    // Planted to show that opening the tuning scene empties the store of whatever was there.
    UserPrefs::SetInt("other", 1);
    Open("tuning");
    EXPECT_FALSE(UserPrefs::HasKey("other"));
    EXPECT_EQ(gameplay->physicalSphere->topSpeed, 23.187023f);

    SettingsController& controller = *Scene::FindComponent<SettingsController>();
    controller.ShowSettingsPanel();
    RunFrames();
    // Loading presets changes what the panel holds, while the stored speed stays at its old value.
    // Closing the panel writes the last preset chosen and hands it to the ball, here a top speed
    // of 50 and a handling of 1.5.
    controller.settingsHolder->LoadPresets(5);
    controller.settingsHolder->LoadPresets(6);
    EXPECT_EQ(UserPrefs::GetFloat("topSpeed"), 23.187023f);
    controller.HideSettingsPanel();
    EXPECT_EQ(UserPrefs::GetFloat("topSpeed"), 50.0f);
    EXPECT_EQ(std::pair(gameplay->physicalSphere->topSpeed, gameplay->physicalSphere->handling),
              std::pair(50.0f, 1.5f));
    // Finally the ball is driven, to show that it still moves under the new values.
    Steer(1);
    EXPECT_GT(gameplay->GetSphereSpeed(), 2.0f);
}

}  // namespace
}  // namespace Brimo
