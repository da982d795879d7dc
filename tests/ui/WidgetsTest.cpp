/*
 * Drives single widgets, transitions and builders of the interface through simulated frames and
 * checks the state they settle in. A test sets up its component with the fixture's `Make` or a
 * UiKit helper, calls it, runs frames or seconds, and then reads public fields, transforms or
 * event counts. Several tests start a second change while the first is under way, so that a
 * leftover of the first would show in the result.
 */
#include "content/ui/UiKit.h"
#include "engine/canvas/Canvas.h"
#include "support/GameTest.h"
#include "ui/BlackScreen.h"
#include "ui/UIPublicEvents.h"
#include "ui/bars/UnitBarDisplay.h"
#include "ui/builders/UXPriceOnButton.h"
#include "ui/builders/UXWindow.h"
#include "ui/currency/CurrencyDisplay.h"
#include "ui/currency/CurrencyParticles.h"
#include "ui/highlights/UIHPulse.h"
#include "ui/mediators/MediatorManager.h"
#include "ui/transitions/UISHTAlpha.h"
#include "ui/widgets/CenteredTopAnchoredContentFitter.h"
#include "ui/widgets/TimeCountdownLabel.h"

namespace Brimo {
namespace {

using namespace UiKit;
using testing::ElementsAre;

class WidgetsTest : public GameTest {
protected:
    /// Builds something on the canvas, wakes it, and lets it start.
    template <class T>
    T& Make(const std::function<void(T&)>& wire) {
        // `wire` runs while the object is still being built, so what it sets, such as
        // `playOnAwake` or a child label, is in place when the component wakes.
        const auto build = [&](GameObject& object) { wire(object.AddComponent<T>()); };
        GameObject& object = GameObject::Build("GameObject", build, &canvas.GetTransform(),
                                               ComponentType::Of<RectTransform>());
        const Ref<T> made = object.GetComponent<T>();
        RunFrames();
        return *made;
    }

    // A member of the fixture, so each test starts with an empty canvas, made after the GameTest
    // base has been constructed.
    Canvas& canvas = GameObject::Create<RectTransform>("Canvas").AddComponent<Canvas>();
};

TEST_F(WidgetsTest, AMediatorEndsOnceAndTakesItsDelayedCallsWithIt) {
    struct Flow : BaseMediator {
        int* ends = nullptr;
        // Ends itself again from inside its own end: without a guard against re-entry, this would
        // recurse or count twice.
        void OnDestroyMediator() override {
            ++*ends;
            DestroyMediator();
        }
    };
    int ends = 0;
    auto manager = MediatorManager::Create();
    Flow& first = manager->Add<Flow>();
    const Ref<Flow> second = manager->Add<Flow>();
    first.ends = second->ends = &ends;
    // With no delay the call would be due in the frames run below. It is bound to `first`, whose
    // end has to cancel it.
    Tween::DelayedCall(first, TweenClock::Unscaled, 0.0f, [] { FAIL(); });

    EXPECT_EQ(manager->FindMediatorWithType<Flow>().Get(), &first);
    first.DestroyMediator();
    first.DestroyMediator();
    EXPECT_EQ(manager->FindMediatorWithType<Flow>(), second);
    manager.reset();
    RunFrames();
    // Both flows share the counter, so 1 covers three things: the nested call, the repeated
    // `DestroyMediator`, and the second flow, which goes with its manager without an
    // `OnDestroyMediator`.
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(second);
}

TEST_F(WidgetsTest, ATransitionRunsWhilePausedAndAnInstantChangeStopsIt) {
    // At scale zero, a transition that followed scaled time would not move at all, and the
    // position below would stay where it was.
    Time::SetScale(0.0f);
    UIItem& item =
        Make<UIItem>([](UIItem& made) { made.GetGameObject().AddComponent<UISHTSlideVerticalWithAlpha>(); });
    item.Hide(false);
    RunFrames(3);
    EXPECT_NEAR(item.rectTransform().GetAnchoredPosition().y, 50.0f, 0.01f);
    item.Show(true);
    // Long enough for a hide that was still running to fade the item and switch it off after the
    // instant `Show`.
    RunSeconds(0.5);
    EXPECT_TRUE(item.GetGameObject().IsActiveSelf());
    EXPECT_EQ(item.GetComponent<CanvasGroup>()->alpha, 1.0f);
}

TEST_F(WidgetsTest, AFadeAnswersTwoFramesLateUnlessAnotherReplacesIt) {
    auto& screen = Make<BlackScreen>([](BlackScreen& made) { made.GetGameObject().AddComponent<Image>(); });
    int doneInFrame = 0;
    // Replaced after three frames, well before its 12 are over, so its callback must not run,
    // neither at the replacement nor later.
    screen.FadeOut(0.2f, [] { FAIL(); });
    RunFrames(3);
    screen.FadeIn(0.2f, {this, [&] { doneInFrame = Time::FrameCount(); }});
    const int start = Time::FrameCount();
    RunSeconds(1.0);
    // 0.2 s at sixty frames a second makes 12 frames, and the answer follows two frames after the
    // fade.
    EXPECT_EQ(doneInFrame - start, 12 + 2);
    EXPECT_TRUE(screen.GetComponent<Image>()->raycastTarget);
}

TEST_F(WidgetsTest, TheRemoveAdsHighlightSoundsTwiceForEachPlayAndComesToRest) {
    UIItem& item = Make<UIItem>([](UIItem& made) {
        auto& pulse = made.GetGameObject().AddComponent<UIHButtonRemoveAds>();
        pulse.buttonRect = made.rectTransform();
        pulse.scaleTo = Vec3(2.0f);
    });
    int sounds = 0;
    UIPublicEvents::OnUIButtonHighlight.Add(this, [&] { ++sounds; });
    for (int play = 1; play <= 2; ++play) {
        // The second play starts from the rest that the first came to. Its expected total is 4, so
        // a play that left its sounds running, or dropped one, would show.
        item.StartHightlight();
        RunSeconds(0.25);
        // A quarter of a second in, the pulse is more than halfway from 1 to `scaleTo`, which is
        // 2; a second later it must be back at exactly its old size.
        EXPECT_GT(item.GetTransform().GetLocalScale().x, 1.5f);
        RunSeconds(1.0);
        EXPECT_EQ(sounds, 2 * play);
        EXPECT_THAT(item.GetTransform().GetLocalScale(), IsNear(Vec3(1.0f)));
    }
}

TEST_F(WidgetsTest, ACounterCountsInEightStepsAndNeverEndsOnAnOutdatedAmount) {
    auto& counter =
        Make<CurrencyDisplay>([](CurrencyDisplay& made) { made.valueField = Label(made, "Value", "", {}); });
    std::vector<int> shown;
    UIPublicEvents::OnUICoinsAdded.Add(this, [&] { shown.push_back(counter.CurrentValue()); });
    counter.SetValue(100);
    counter.SetValueAnimated(105, 0.3f);
    RunSeconds(1.5);
    // Each step adds 5 / 8 = 0.625 and is rounded for display: 100.625 gives 101, 101.25 gives
    // 101, 101.875 gives 102. The fourth, 102.5, shows as 102, so a half goes to the even number
    // here. The event comes with each step, even when the number shown stays the same.
    EXPECT_THAT(shown, ElementsAre(101, 101, 102, 102, 103, 104, 104, 105));

    counter.SetValueAnimated(355, 0.3f);
    RunFrames(5);
    // Turns back while the count to 355 is under way. If steps of that count were left running,
    // the last of them could write 355 over the 105.
    counter.SetValueAnimated(105, 0.3f);
    RunSeconds(2.0);
    EXPECT_EQ(counter.valueField->text, "105");
}

TEST_F(WidgetsTest, FlyingCoinsEndOnTheirTargetAndTheBurstSwitchesItselfOff) {
    auto& burst = Make<CurrencyParticles>([&](CurrencyParticles& made) {
        auto& system = made.GetGameObject().AddComponent<ParticleSystem>();
        // Kept from playing on waking, so that the single particle starts with `Show` and not in
        // the frames that `Make` runs.
        system.playOnAwake = system.loop = false;
        system.simulationSpace = Space::World;
        system.rate = 0.0f;
        system.burst = 1;
        system.startSpeed = {};
        // A pull that would spoil the flight if it were left to act: from rest, 2000 units per
        // second squared carries a particle 1000 units to the right in one second, far past the
        // target at 200.
        system.acceleration = {2000.0f, 0.0f, 0.0f};
        made.source = Box(canvas, "Source", {});
        made.target = Box(canvas, "Target", {{200, 100}, {}});
    });
    burst.Show(false);
    RunFrames(59);
    Particle coin;
    // Asserted, because `coin` holds nothing to compare unless one particle was copied into it.
    ASSERT_EQ(burst.GetComponent<ParticleSystem>()->GetParticles({&coin, 1}), 1);
    EXPECT_THAT(coin.position, IsNear(burst.target->GetPosition(), 10.0f));
    RunSeconds(0.5);
    EXPECT_FALSE(burst.GetGameObject().IsActiveSelf());
}

TEST_F(WidgetsTest, StarsFillPartlyAndArriveOneByOne) {
    Ref<StarsDisplay> stars;
    Make<UIItem>([&](UIItem& made) { stars = Stars(made, "Stars", {{}, {150, 50}}); });
    // Multiplies the shader's blend by the filled part of the image, so a star counts as dark when
    // either is zero, and the half star reads 0.5.
    const auto litShares = [&] {
        std::vector<float> shares;
        for (const auto& star : stars->starList)
            shares.push_back(star->image->material->GetFloat("_Interpolation") * star->image->fillAmount);
        return shares;
    };
    stars->SetNumberOfStars(1.5f);
    EXPECT_THAT(litShares(), ElementsAre(1.0f, 0.5f, 0.0f));
    // Five frames are about 0.08 s: by then the second star is full and the third still dark. The
    // 5 goes beyond the three stars there are, and the end is simply all three lit.
    stars->ShowAnimated(1, 5, 0.3f, 0.25f);
    RunFrames(5);
    EXPECT_THAT(litShares(), ElementsAre(1.0f, 1.0f, 0.0f));
    RunSeconds(1.0);
    EXPECT_THAT(litShares(), ElementsAre(1.0f, 1.0f, 1.0f));
}

TEST_F(WidgetsTest, AnEnergyBarShowsTheCellThatAnUpgradeWouldAdd) {
    auto& energy = Make<EnergyBarDisplay>([](EnergyBarDisplay& made) {
        made.value = Label(made, "Value", "", {});
        made.unitBar = Add<UnitBar>(made, "Bar", {});
        UIAngledImage& cell = Panel(made, "Cell", {});
        made.unitBar->unitTemplate = cell.GetGameObject().AddComponent<Unit>();
        made.unitBar->unitTemplate->rend = cell;
        made.unitBar->blinkLastColor = Colors::red;
    });
    const auto colorOf = [&](int index) {
        return energy.unitBar->GetTransform().GetChild(index).GetComponent<UIAngledImage>()->backgroundColor;
    };
    energy.UpdateValues(1, 3, false);
    energy.ShowNextUpgrade();
    // Three cells for the maximum and one for the upgrade. The template is a child of the widget,
    // not of the bar, and so is not counted. Asserted, since `colorOf(3)` needs that fourth child.
    ASSERT_EQ(energy.unitBar->GetTransform().ChildCount(), 4);
    EXPECT_EQ(colorOf(3), Colors::red);
    RunSeconds(0.5);
    EXPECT_EQ(colorOf(0), energy.unitBar->activeColor);
    EXPECT_EQ(colorOf(3), energy.unitBar->inactiveColor);
    // A value above the maximum is cut down to it: 5 of 0 gives 0.
    energy.UpdateValues(5, 0, false);
    EXPECT_EQ(energy.unitBar->GetValue(), 0);
}

TEST_F(WidgetsTest, ALineJoinsItsEndsEvenWhenTheyCoincide) {
    RectConnectLine& line = ConnectLine(canvas, "Line", {});
    RectTransform& row = Box(canvas, "Row", {{-100, 40}, {100, 20}});
    line.SetTargetFrom(row, {1, 0});
    line.SetTargetTo(Box(canvas, "Button", {{80, -10}, {40, 20}}), {-1, 0});
    line.Refresh();
    // The row's right edge is at (-50, 40) and the button's left edge at (60, -10). The outer
    // pieces share the 110 across as 50 and 60, and the middle one spans the 50 down.
    EXPECT_THAT(Vec3(line.lineFrom->Width(), line.lineMiddle->Width(), line.lineTo->Width()),
                IsNear(Vec3(50, 50, 60), 0.01f));

    // Both ends now lie on one point, so the line has no length. A share of it found by dividing
    // by that length would not be a number, and the last piece would not come out at scale 1.
    line.SetTargetFrom(RectTransform::Of(line), {});
    line.SetTargetTo(RectTransform::Of(line), {});
    line.RefreshAnimated(0.5f);
    RunFrames();
    EXPECT_THAT(line.lineTo->GetLocalScale(), IsNear(Vec3(1.0f)));
}

TEST_F(WidgetsTest, ACountdownCallsBackUnlessItIsHiddenFirst) {
    auto& countdown =
        Make<TimeCountdownLabel>([](TimeCountdownLabel& made) { made.GetGameObject().AddComponent<Text>(); });
    int calls = 0;
    const Callback<> count(this, [&] { ++calls; });
    countdown.StartCountdown(DateTime::UtcNow().AddSeconds(75.4), count);
    // Read before a frame has run, so the text is written at the start. Of 75.4 s, 75 whole
    // seconds show as 1:15.
    EXPECT_EQ(countdown.GetComponent<Text>()->text, "1:15");
    countdown.GetGameObject().SetActive(false);
    countdown.GetGameObject().SetActive(true);
    // Runs past the 75.4 s. Switching the object off has dropped the countdown, and switching it
    // on again must not bring it back.
    RunSeconds(80.0);
    EXPECT_EQ(calls, 0);
    countdown.StartCountdown(DateTime::UtcNow().AddSeconds(1.0), count);
    RunSeconds(1.1);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(countdown.GetGameObject().IsActiveSelf());
}

TEST_F(WidgetsTest, AFitterWrapsItsActiveChildren) {
    auto& fitter = Make<CenteredTopAnchoredContentFitter>([](auto& made) {
        made.paddingLeftRight = made.paddingBottom = 10.0f;
        made.content = {Box(made, "Shown", {{0, -100}, {80, 50}}),
                        Box(made, "Hidden", {{0, -300}, {500, 50}})};
    });
    fitter.Refresh(2);
    // Switched off after `Refresh` was called, so the size comes out right only if it is measured
    // in the frames that follow.
    fitter.content[1]->GetGameObject().SetActive(false);
    RunFrames();
    // Width is 80 + 2 * 10 = 100. The shown box reaches down to 100 + 25 = 125, and the bottom
    // padding makes it 135. With the hidden box it would be 520 by 335.
    EXPECT_EQ(RectTransform::Of(fitter).GetSize(), Vec2(100, 135));
}

TEST_F(WidgetsTest, ABuilderFollowsItsSettingsInEditModeAndLeavesWhenTheGameRuns) {
    Ref<UXWindowDialog> builder;
    Ref<UIWindowDialog> dialog;
    {
        // Edit mode lasts until this block ends; the second half of the test needs it to be over.
        const EditModeScope editMode;
        builder = Make<UXWindowDialog>([](auto&) {});
        dialog = builder->uiWindowDialog;
        EXPECT_EQ(dialog->GetName(), "DialogWindow");
        EXPECT_EQ(dialog->closeButton->rectTransform().GetAnchoredPosition(), Vec2(-34.0f, -20.5f));

        builder->hasCloseButton = false;
        builder->doRefresh = true;
        RunFrames();
        // The same `dialog` is read after the refresh, so the refresh has changed it in place
        // rather than built another.
        EXPECT_FALSE(dialog->closeButton || dialog->closeWithClickOutside);
        builder->doClean = true;
        RunFrames();
        EXPECT_FALSE(dialog);
        EXPECT_EQ(builder->GetTransform().ChildCount(), 1);
    }

    builder = Add<UXWindowDialog>(canvas, "Named", {});
    builder->Construct();
    // Taken before the frames run, because the builder removes itself in them and leaves the
    // dialog behind.
    dialog = builder->uiWindowDialog;
    RunFrames();
    EXPECT_FALSE(builder);
    EXPECT_EQ(dialog->GetName(), "Named");
    EXPECT_TRUE(dialog->closeButton);
}

TEST_F(WidgetsTest, APriceTagTakesTheSizesOfItsButton) {
    Ref<ResizablePrice> price;
    Make<UIItem>([&](UIItem& made) {
        auto& builder = Add<UXPriceOnButton>(TextButton(made, "Buy", "Buy", {}), "Price", {});
        Assemble(builder);
        // Kept outside the lambda, as the builder is not reachable from the test once `Make` has
        // returned.
        price = builder.resizablePrice;
    });
    EXPECT_EQ(price->textField->text, R"(88<sprite="icons" name="coin_price">)");
    // The digits are measured rather than given as a number, so the check follows the font; 42 +
    // 29 = 71 is added to them.
    EXPECT_THAT(price->rectTransform().GetSize(),
                IsNear(Vec2(price->textField->Measure("88").x + 42 + 29, 63.8f), 0.01f));
}

}  // namespace

}  // namespace Brimo
