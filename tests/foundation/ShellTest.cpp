/*
 * Checks the state machine alone, with states that write down each call, and then the start of the
 * whole game through the engine fixture. The start tests load the main scene and run frames until
 * the current state is a StateMenu, or until the game asks to quit. Between them they vary what
 * the start finds: a second load of the scene, a missing prefab with damaged preferences, and a
 * file that cannot be read. Errors that a start will log are announced with ExpectError before the
 * scene is loaded.
 */
#include "app/Startup.h"
#include "engine/assets/Resources.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "foundation/shell/MainController.h"
#include "foundation/shell/SplashScreen.h"
#include "foundation/shell/StateLoading.h"
#include "foundation/storage/UserPrefs.h"
#include "states/StateMenu.h"
#include "support/EngineTest.h"

namespace Brimo {
namespace {

// The letter makes each instantiation a type of its own, so that a machine that picks states by
// type can hold several of them.
template <char letter>
struct NotingState : IState {
    std::string& notes;

    explicit NotingState(std::string& notes) : notes(notes) {}
    void Enter() override { notes += {'+', letter}; }
    void Exit() override { notes += {'-', letter}; }
    void Update() override { notes += letter; }
};

TEST(StateMachineTest, SwitchesInOrderAndRefusesWithoutChanging) {
    std::string notes;
    StateMachine machine;
    machine.AddState(std::make_shared<NotingState<'a'>>(notes));
    machine.AddState(std::make_shared<NotingState<'b'>>(notes));
    machine.Update();
    machine.GoToPreviousState();
    machine.ChangeState<NotingState<'a'>>();
    EXPECT_THROW(machine.ChangeState<NotingState<'a'>>(), std::logic_error);
    // No state 'c' was added. The throw has to come before 'a' is left, or the notes would gain a
    // "-a" here.
    EXPECT_THROW(machine.ChangeState<NotingState<'c'>>(true), std::out_of_range);
    EXPECT_EQ(machine.PreviousState(), nullptr);
    machine.ChangeState<NotingState<'a'>>(true);
    machine.ChangeState<NotingState<'b'>>();
    machine.Update();
    machine.GoToPreviousState();
    // Update and GoToPreviousState before the first change leave no note. Then come "+a", the
    // forced re-entry "-a+a", the change "-a+b", the update "b" and the way back "-b+a".
    EXPECT_EQ(notes, "+a-a+a-a+bb-b+a");
}

class ShellTest : public EngineTest {
protected:
    ShellTest() { SetUpGame(); }

    // Needs a loaded scene with a MainController. Its state machine may not exist yet in the first
    // frames, which counts as not there yet.
    bool RunToMenu() {
        return RunUntil([] {
            const Ref<StateMachine> machine = Scene::FindComponent<MainController>()->GetStateMachine();
            return machine && dynamic_cast<StateMenu*>(machine->CurrentState());
        });
    }
};

TEST_F(ShellTest, LoadsOneStepAFrameThenFadesTheSplashAndDoesSoAgainAfterAReload) {
    std::map<int, float> progressByFrame;
    // Keyed by frame, so two steps in one frame would overwrite each other and leave fewer than
    // the 12 entries expected below.
    StateLoading::OnLoadProgressUpdate.Add(this,
                                           [&](float value) { progressByFrame[Time::FrameCount()] = value; });
    for (int launch = 0; launch < 2; ++launch) {
        progressByFrame.clear();
        engine->LoadScene(mainScene);
        const Ref<SplashScreen> splash = Scene::FindComponent<SplashScreen>();
        ASSERT_TRUE(RunToMenu());

        ASSERT_EQ(progressByFrame.size(), 12u);
        int step = 0;
        // The map runs in frame order: the first eleven values are 1/11, 2/11 and so on up to 1,
        // and the twelfth is 2.
        for (const auto& [frame, value] : progressByFrame)
            EXPECT_FLOAT_EQ(value, ++step <= 11 ? step / 11.0f : 2.0f);
        EXPECT_EQ(splash->loading->GetTransform().GetLocalScale().x, 200.0f);
        // The Ref turns false once the splash is destroyed.
        EXPECT_TRUE(RunUntil([&] { return !splash; }, 0.7));
    }
    Restart();
    EXPECT_TRUE(UserPrefs::HasKey("appVersion"));
}

TEST_F(ShellTest, ReachesTheMenuWithoutABackendAndWithEveryRecordDamaged) {
    Resources::Remove("Prefabs/Backend");
    ExpectError("Prefabs/Backend");
    ExpectError("Failed to load backend");
    for (const char* key : {"ABTestingData", "StoredSessionManagerData", "StoredAdManagerData",
                            "StoredAnalyticsData", "Kelvor_Fist_Time_Value"}) {
        UserPrefs::SetString(key, "{\"broken");
    }
    UserPrefs::SetInt("Kelvor_First_RUN_FLAG", 1);
    engine->LoadScene(mainScene);
    EXPECT_TRUE(RunToMenu());
}

TEST_F(ShellTest, AnUploadThatCannotBeReadWhereTheStartNeedsItStopsTheGameAndIsKept) {
    engine->LoadScene(mainScene);
    ASSERT_TRUE(RunToMenu());
    engine->Quit();
    Restart();
    SetUpGame();
    // A finish that was written past the index that counts it, as a kill before the index's save leaves it.
    const std::filesystem::path upload = dataFolder / "Progress" / "1";
    ASSERT_TRUE(Files::Write(upload, "the newest progress"));
    // Only reads of this one file fail; nullopt lets every other operation go ahead.
    Files::SetReadFault([&](Files::Operation operation, const std::filesystem::path& path) {
        return operation == Files::Operation::Read && path == upload ? std::optional(std::errc::io_error)
                                                                     : std::nullopt;
    });
    ExpectError("The game stops, since");
    engine->LoadScene(mainScene);
    EXPECT_TRUE(RunUntil(&Application::IsQuitRequested));
    // Must come before the read below, which the fault would hit as well.
    Files::SetReadFault(nullptr);
    EXPECT_EQ(Files::Read(upload), "the newest progress") << "kept for a later start";
}

}  // namespace
}  // namespace Brimo
