/*
 * Runs GUI code through whole frames: a panel draws what a test puts in its callback, and fed
 * mouse and keyboard input works on the controls, found by their text. Gui rectangles count y from
 * the top, while the pointer and captured pixels count it from the bottom, so y 20 in one is 700
 * in the other.
 */
#include "engine/canvas/EventSystem.h"
#include "engine/gui/Inspector.h"
#include "engine/platform/Application.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/DebugLines.h"
#include "engine/render/Graphics.h"
#include "support/EngineTest.h"

namespace Brimo {
namespace {

// Cross has the value 3 but the position 1, so an editor that stored the position would not yield
// Cross.
enum class Mood { Calm, Cross = 3 };

class Panel : public GuiComponent {
public:
    // Starts as an empty lambda, since calling an unset std::function would throw.
    std::function<void()> draw = [] {};
    bool isOn = false;
    float speed = 1.5f;
    Mood mood = Mood::Calm;
    std::string title = "old";

    void DescribeFields(Fields& fields) override {
        fields("isOn", isOn);
        fields("speed", speed);
        fields("mood", mood);
        fields("title", title);
    }

private:
    void OnGui() override { draw(); }
};

class GuiTest : public EngineTest {
protected:
    void SetButton(bool isDown) {
        InputFeed::SetMouseButton(0, isDown);
        RunFrames(2);
    }
    // Runs a frame first so that Items holds what the panel draws now. A failed assert returns
    // from this helper alone, so Click still releases the button.
    void Press(std::string_view text) {
        RunFrames();
        const auto item = std::ranges::find_if(Gui::Items(), [&](const Gui::Item& each) {
            return each.kind == Gui::Item::Kind::Control && each.text == text;
        });
        ASSERT_NE(item, Gui::Items().end()) << text;
        InputFeed::MoveMouse(item->area.Center());
        SetButton(true);
    }
    void Click(std::string_view text) {
        Press(text);
        SetButton(false);
    }

    Panel& panel = Spawn<Panel>();
};

TEST_F(GuiTest, OnlyWhatLiesOnTopTakesAClick) {
    std::string clicks;
    panel.draw = [&] {
        if (Gui::Button({0, 0, 100, 100}, "under")) clicks += "under ";
        Gui::Box({0, 0, 300, 100});
        if (Gui::Button({160, 0, 100, 100}, "first")) clicks += "first ";
        if (Gui::Button({160, 0, 100, 100}, "second")) clicks += "second ";
    };
    // The box drawn later covers the centre of "under", and "second" shares the rectangle of
    // "first", so neither named button gets its click.
    Click("under");
    Click("first");
    EXPECT_EQ(clicks, "second ");
    EXPECT_TRUE(EventSystem::IsPointerOverUI({280, 700}));
    EXPECT_FALSE(EventSystem::IsPointerOverUI({280, 20}));
}

TEST_F(GuiTest, AScaledSliderFollowsAPointerThatLeavesIt) {
    panel.draw = [&] {
        Gui::SetScale({2, 2});
        panel.speed = Gui::VerticalSlider({100, 100, 20, 100}, "speed", panel.speed, 10, 200);
    };
    Press("speed");
    // The centre gives the middle of the range: (10 + 200) / 2 = 105.
    EXPECT_NEAR(panel.speed, 105, 2);
    InputFeed::MoveMouse({900, 700});
    RunFrames();
    SetButton(false);
    // The pointer is now above the slider, so the value stops at the top limit.
    EXPECT_EQ(panel.speed, 10);
}

TEST_F(GuiTest, TheInspectorEditsFields) {
    Inspector::Create({panel});
    for (const char* control : {"Inspector", "isOn", "Calm"}) Click(control);
    for (const auto& [field, text] : {std::pair("speed", "2.25"), {"title", "new"}}) {
        Click(field);
        InputFeed::TypeText(text);
        RunFrames(2);
    }
    EXPECT_EQ(std::tie(panel.isOn, panel.mood, panel.speed, panel.title),
              std::tuple(true, Mood::Cross, 2.25f, "new"));
}

TEST_F(GuiTest, PanelsAndDebugLinesAreDrawn) {
    Spawn<Camera>();
    panel.draw = [] { Gui::Box({0, 0, 100, 100}); };
    DebugLines::Draw({-1, 0, 5}, {1, 0, 5}, Colors::green, 9);
    Application::SetEditor(true);
    DebugLines::Draw({0, -1, 5}, {0, 1, 5}, Colors::red, 0.5f);
    RunFrames(2);
    const Texture frame = Graphics::Capture();
    EXPECT_GT(frame.GetPixel(50, 680).b, 20);
    EXPECT_EQ(frame.GetPixel(640, 400), Color32(Colors::red));
    EXPECT_EQ(frame.GetPixel(600, 360).g, 0);
    RunSeconds(0.5);
    // The green line asked for 9 seconds, but it came before the editor was on and was not kept.
    EXPECT_TRUE(DebugLines::All().empty());
}

}  // namespace
}  // namespace Brimo
