/*
 * Tests the display during a run: stars, key markers and the ring animation. The fixture loads the
 * real interface, lets it start and activates the game screen. The tests then feed it run times
 * and checkpoint states and read back what the images show.
 */
#include "engine/canvas/Image.h"
#include "engine/render/Material.h"
#include "foundation/resources/ResourceHandler.h"
#include "level/LevelSettings.h"
#include "menus/UI.h"
#include "menus/hud/CirclesAnimation.h"
#include "menus/hud/GameStatsDisplay.h"
#include "menus/hud/GameUI.h"
#include "support/GameTest.h"
#include "ui/stars/StarsDisplay.h"

namespace Brimo {
namespace {

using testing::ElementsAre;
using testing::FloatNear;

class HudTest : public GameTest {
protected:
    // The members declared below are initialised before this body runs, so the interface is
    // already loaded. The star limits are in milliseconds.
    HudTest() {
        ui->Init();
        RunFrames(2);
        ui->gameUI->Activate();
        level.starTime = {60'000, 90'000, 120'000};
    }

    /// How brightly each star is lit.
    std::vector<float> StarsAt(int time) const {
        ui->gameUI->SetRunTime(time);
        std::vector<float> lit;
        // The value is read from the material of each star: 1 is lit, 0 is lost and 0.2 is the dim
        // phase of a blink.
        for (const Ref<Star>& star : ui->gameUI->gameStatsDisplay->starDisplay->starList)
            lit.push_back(star->image->material->GetFloat("_Interpolation"));
        return lit;
    }

    const Ref<UI> ui = ResourceHandler::LoadUI();
    LevelSettings level;
};

TEST_F(HudTest, AStarBlinksAndIsLostExactlyAtItsLimit) {
    // The last star goes first, at 60,000 exactly. Four seconds before that it is still steady,
    // and at 57,100 it is seen dimmed. The next star does the same before 90,000.
    ui->gameUI->OnSessionStart(level, {});
    EXPECT_THAT(StarsAt(0), ElementsAre(1, 1, 1));
    EXPECT_THAT(StarsAt(56'000), ElementsAre(1, 1, 1));
    EXPECT_THAT(StarsAt(57'100), ElementsAre(1, 1, FloatNear(0.2f, 0.001f)));
    EXPECT_THAT(StarsAt(60'000), ElementsAre(1, 1, 0));
    EXPECT_THAT(StarsAt(89'500), ElementsAre(1, FloatNear(0.2f, 0.001f), 0));
    EXPECT_THAT(StarsAt(120'000), ElementsAre(0, 0, 0));
}

TEST_F(HudTest, MarksAsManyKeysAsItHasMarkersFor) {
    const GameObject& markers = *ui->gameUI->gameStatsDisplay->collectCheckpoints;
    const auto colors = [&] {
        std::vector<Color> shown;
        for (const Transform* marker : markers.GetTransform().GetChildren()) {
            // Hidden markers are skipped, so the list has one colour for each key on display.
            if (marker->GetGameObject().IsActiveSelf()) shown.push_back(marker->GetComponent<Image>()->color);
        }
        return shown;
    };
    // There are more keys than markers: the surplus must be ignored, and the markers there are all
    // turn green.
    ui->gameUI->OnSessionStart(level, std::vector(50, false));
    ui->gameUI->SetRunCheckpointsState(std::vector(50, true));
    EXPECT_EQ(colors(), std::vector(markers.GetTransform().ChildCount(), Colors::green));

    // With two keys the markers left from the session before have to be hidden again. Red is a key
    // still missing.
    ui->gameUI->OnSessionStart(level, {false, false});
    ui->gameUI->SetRunCheckpointsState({false, true});
    EXPECT_THAT(colors(), ElementsAre(Colors::red, Colors::green));

    // Without keys the whole group is switched off, not just its markers.
    ui->gameUI->OnSessionStart(level, {});
    EXPECT_FALSE(markers.IsActiveSelf());
}

TEST_F(HudTest, TheRingsPlayOnceAtATimeAndLeaveNothingBehind) {
    CirclesAnimation& circles = *ui->circlesAnimation;
    const auto ringsShown = [&] { return circles.GetGameObject().GetComponentsInChildren<Image>().size(); };
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(ringsShown(), 0u);
        circles.Play();
        RunSeconds(0.3);
        EXPECT_EQ(ringsShown(), 6u);
        // Both rounds must read -1. A mirroring applied on top of the one before would give 1 in
        // the second round.
        EXPECT_EQ(circles.circleOutterSlim0->GetTransform().GetLocalScale().y, -1.0f);
        // This call comes 0.3 seconds into the animation and must not start it over or add rings.
        // By 1.05 seconds the rings have to be gone, which the next round checks first.
        circles.Play();
        RunSeconds(0.75);
    }
    EXPECT_EQ(ringsShown(), 0u);
}

}  // namespace
}  // namespace Brimo
