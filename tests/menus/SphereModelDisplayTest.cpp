/*
 * Checks that a sideways picker of models settles with one model in the middle, whatever set it
 * moving. BuildPicker wires the scroll rect, its controller, the paddings, the arrows and the
 * targets. The test then jumps, steps and drags in turn, and lets two seconds run after each move
 * before it compares index, centring and arrows.
 */
#include "menus/spheres/old/SphereModelDisplay.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/controls/Button.h"
#include "foundation/input/ScrollRectController.h"
#include "support/EngineTest.h"

namespace Brimo {
namespace {

using SphereModelDisplayTest = EngineTest;

/// Three models of 100 in a view of 300.
void BuildPicker(GameObject& view) {
    RectTransform::Of(view).SetSize({300, 100});
    auto& scrollRect = view.AddComponent<ScrollRect>();
    // 500 is three models of 100 plus 100 at each end, so an end model can still reach the middle
    // of the view: (300 - 100) / 2 = 100.
    scrollRect.content =
        RectTransform::Of(view.AddChild<RectTransform>("Content")).Place(Anchor::left, {}, {500, 100});
    const auto add = [&]() -> GameObject& {
        return scrollRect.content->GetGameObject().AddChild<RectTransform>("Part");
    };

    auto& picker = view.AddComponent<SphereModelDisplay>();
    picker.controller = view.AddComponent<ScrollRectController>();
    picker.controller->scrollRect = scrollRect;
    picker.leftPadding = RectTransform::Of(add());
    picker.rightPadding = RectTransform::Of(add());
    picker.leftButton = add().AddComponent<Button>();
    picker.rightButton = add().AddComponent<Button>();
    for (const float x : {150.0f, 250.0f, 350.0f}) {
        picker.targets.push_back(add().AddComponent<SphereSelectScrollItem>());
        picker.targets.back()
            ->rectTransform()
            .Place(Anchor::left, {x, 0}, {100, 100})
            .SetPivot(Anchor::center);
    }
}

TEST_F(SphereModelDisplayTest, ComesToRestOnAModelByJumpArrowOrDrag) {
    const Canvas& canvas = GameObject::Create<RectTransform>("Canvas").AddComponent<Canvas>();
    auto& picker =
        *GameObject::Build("View", BuildPicker, &canvas.GetTransform(), ComponentType::Of<RectTransform>())
             .GetComponent<SphereModelDisplay>();
    const auto expectCentred = [&](int index) {
        RunSeconds(2.0);
        EXPECT_EQ(picker.GetIndex(), index);
        EXPECT_NEAR(picker.targets[index]->distanceToCenter, 0.0f, 1.0f);
        EXPECT_EQ(picker.leftButton->interactable, index > 0);
        EXPECT_EQ(picker.rightButton->interactable, index < 2);
    };
    EXPECT_EQ(picker.leftPadding->Width(), 100.0f);

    // Past the last of three models, so the index has to be held to 2.
    picker.SetIndex(7);
    expectCentred(2);
    picker.GoLeft();
    expectCentred(1);

    // The content can scroll by 500 - 300 = 200, so 0.2 is 40 from the first model and 60 from the
    // second. Letting go there must settle on the nearer one, index 0.
    picker.controller->ScrollHorizontalTo(0.2f);
    RunFrames();
    picker.controller->OnEndDrag({});
    expectCentred(0);
}

}  // namespace
}  // namespace Brimo
