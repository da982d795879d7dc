/*
 * Feeds raw input and checks the touches and keys that the following frames report. Fed events
 * wait in order, and a touch changes phase at most once a frame, so a press and a release fed
 * together spread over successive frames.
 */
#include "engine/platform/Input.h"
#include "support/EngineTest.h"

namespace Brimo {
namespace {

using testing::ElementsAre;

class InputTest : public EngineTest {
protected:
    /// The touches of the next frames, one text a frame: "0 Began 10; 1 Moved 25; ".
    std::vector<std::string> Follow(int frames) {
        std::vector<std::string> seen(frames);
        for (std::string& text : seen) {
            RunFrames();
            for (const Touch& touch : Input::Touches())
                text += fmt::format("{} {} {};", touch.fingerId, EnumName(touch.phase), touch.position.x);
        }
        return seen;
    }
};

TEST_F(InputTest, AWholeSwipeBetweenTwoFramesIsNotLost) {
    InputFeed::MoveMouse({10, 0});
    InputFeed::SetMouseButton(0, true);
    InputFeed::MoveMouse({30, 0});
    InputFeed::SetMouseButton(0, false);
    InputFeed::SetMouseButton(0, true);
    // The first touch begins at 10 although the move to 30 is already fed; the release and the
    // second press each take a further frame.
    EXPECT_THAT(Follow(4), ElementsAre("0 Began 10;", "0 Ended 30;", "0 Began 30;", "0 Stationary 30;"));
}

TEST_F(InputTest, FingersTakeTheLowestFreeIdAndExcludeTheMouse) {
    InputFeed::FingerDown(71, {1, 0});
    InputFeed::FingerDown(72, {2, 0});
    // With fingers down, the mouse adds no touch of its own.
    InputFeed::SetMouseButton(0, true);
    InputFeed::FingerUp(71);
    EXPECT_THAT(Follow(2), ElementsAre("0 Began 1;1 Began 2;", "0 Ended 1;1 Stationary 2;"));
    InputFeed::FingerDown(73, {3, 0});
    InputFeed::FingerMove(72, {5, 0});
    // Finger 73 gets the id 0 that 71 gave up, yet stands last: the list keeps the order of
    // arrival, not of ids.
    EXPECT_THAT(Follow(1), ElementsAre("1 Moved 5;0 Began 3;"));

    for (int finger = 100; finger < 130; ++finger) InputFeed::FingerDown(finger, {});
    RunFrames();
    // One held finger of id 1, one of id 0 and 30 new ones make 32, of which 20 are reported.
    EXPECT_EQ(Input::Touches().size(), 20u);
}

TEST_F(InputTest, LosingTheFocusLetsGoOfEverything) {
    InputFeed::SetMouseButton(0, true);
    InputFeed::SetKey(KeyCode::UpArrow, true);
    // The press is still seen for one frame, and the release follows in the next.
    InputFeed::ReleaseAll();
    EXPECT_THAT(Follow(1), ElementsAre("0 Began 0;"));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::UpArrow));
    EXPECT_THAT(Follow(1), ElementsAre("0 Ended 0;"));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::UpArrow) && Input::GetMouseButtonUp(0));
    EXPECT_THAT(Follow(1), ElementsAre(""));
}

}  // namespace
}  // namespace Brimo
