/*
 * Drives the hidden debug menu by touch and checks that an inventory can be exported, edited and
 * imported again. The fixture loads the "dev" scene and holds on to its DebugControls, which have
 * to be found anew after each reload.
 */
#include "debug/controls/DebugControls.h"

#include "app/Startup.h"
#include "economy/Economy.h"
#include "engine/core/Strings.h"
#include "engine/platform/Input.h"
#include "support/EngineTest.h"

namespace Brimo {
namespace {

class DebugControlsTest : public EngineTest {
protected:
    // Two points 60 apart in height: taps at the first count towards opening the menu, and those
    // at the second do not.
    static constexpr Vec2 inside{640, 700};
    static constexpr Vec2 outside{640, 640};

    DebugControlsTest() {
        SetUpGame();
        engine->LoadScene("dev");
        AwaitControls();
    }

    // The frames come first so that a reload already asked for can replace the old controls before
    // the search. The ASSERT sits in this method because a constructor cannot hold one.
    void AwaitControls() {
        RunFrames();
        ASSERT_TRUE(
            RunUntil([&] { return static_cast<bool>(controls = Scene::FindComponent<DebugControls>()); }));
    }
    void Tap(int times, Vec2 from = inside, Vec2 to = inside) {
        for (int i = 0; i < times; ++i) {
            InputFeed::FingerDown(1, from);
            RunFrames();
            // The move and the lift arrive in one frame, so a tap can end at another place than it
            // began.
            InputFeed::FingerMove(1, to);
            InputFeed::FingerUp(1);
            RunFrames(2);
        }
    }

    Ref<DebugControls> controls;
};

// A tap that slides out or in starts the count again, or the six good taps after it would pass
// seven. Two fingers at once neither count nor reset: after them, one more tap is the seventh and
// opens the menu.
TEST_F(DebugControlsTest, SevenTapsInARowOpenTheMenu) {
    Tap(6);
    Tap(1, inside, outside);
    Tap(6);
    Tap(1, outside, inside);
    Tap(6);
    for (const int finger : {1, 2}) InputFeed::FingerDown(finger, inside);
    RunFrames();
    for (const int finger : {1, 2}) InputFeed::FingerUp(finger);
    RunFrames(2);
    EXPECT_FALSE(controls->showingMenu || GameObject::Find("DEBUG Respawner"));
    Tap(1);
    EXPECT_TRUE(controls->showingMenu && GameObject::Find("DEBUG Respawner"));
}

TEST_F(DebugControlsTest, AnEditedExportOutlastsTheReloadAndOtherTextIsRefused) {
    controls->UnlockNextLevel();
    // Adding the difference makes the balance exactly 4242 whatever it was, a number that can then
    // be found and replaced in the exported text.
    controls->economy->AddCoins(4242 - controls->economy->GetCoins());
    const std::string exported = controls->ExportInventory();
    for (const char* bad : {"", "hello", "{}", "[]", R"({"version":5,"coins":"many"})", R"({"version":99})"})
        EXPECT_FALSE(controls->ImportInventory(bad)) << bad;

    ASSERT_TRUE(controls->ImportInventory(Strings::Replace(exported, "4242", "777")));
    // A successful import reloads the scene, so the controls held until now belong to the old one.
    AwaitControls();
    EXPECT_EQ(controls->economy->GetCoins(), 777);
    // Level 2 and the single star come from UnlockNextLevel above, so the import has kept what was
    // not edited.
    EXPECT_EQ(controls->economy->GetHighestUnlockedLevelID(), 2);
    EXPECT_EQ(controls->economy->GetTotalNumberOfStars(), 1);
}

}  // namespace
}  // namespace Brimo
