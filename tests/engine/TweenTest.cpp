/*
 * Runs tweens, delayed calls and sequences through simulated seconds and checks the animated value
 * and the order of callbacks. Linear easing makes every expected value plain arithmetic, and each
 * callback appends one letter to notes, so a single string shows order, omissions and repeats.
 */
#include "engine/tween/Tween.h"

#include "support/EngineTest.h"

namespace Brimo {
namespace {

class TweenTest : public EngineTest {
protected:
    Tween ValueTo(float to, float duration, TweenClock clock = TweenClock::Scaled) {
        return Tween::To(
                   this, clock, [this] { return value; }, [this](float v) { value = v; }, to, duration)
            .SetEase(Ease::Linear);
    }
    std::function<void()> Note(char letter) {
        return [=, this] { notes += letter; };
    }

    float value = 0.0f;
    std::string notes;
};

TEST_F(TweenTest, WaitsItsDelayFollowsItsClockAndCompletesOnce) {
    const Tween tween = ValueTo(10, 1).SetDelay(0.5f).OnStart(Note('s')).OnComplete(Note('c'));
    // Set after the tween was made but before its delay ends, so the start is read late: half a
    // second of movement gives 2 + (10 - 2) * 0.5 = 6.
    value = 2;
    RunSeconds(1.0);
    EXPECT_NEAR(value, 6, 1e-4);
    Time::SetScale(0);
    Tween::DelayedCall(this, TweenClock::Unscaled, 0.2f, Note('u'));
    RunSeconds(1.0);
    EXPECT_NEAR(value, 6, 1e-4);
    Time::SetScale(1);
    RunSeconds(0.5);
    EXPECT_EQ(value, 10);
    EXPECT_EQ(notes, "suc");
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, ASequencePlaysInOrderAndSeekingCallsNothingTwice) {
    Tween sequence = Tween::Sequence(this, TweenClock::Scaled);
    // The timeline is a at 0, value to 1 until 1 s, b, a pause until 2 s, then value to 3 until 3
    // s; i is inserted at 0.5 s.
    sequence.AppendCallback(Note('a')).Append(ValueTo(1, 1)).AppendCallback(Note('b')).AppendInterval(1);
    sequence.Append(ValueTo(3, 1)).InsertCallback(0.5f, Note('i')).OnComplete(Note('c'));
    RunSeconds(1.5);
    EXPECT_EQ(notes, "aib");
    sequence.Seek(sequence.Elapsed());
    RunSeconds(5);
    sequence.Seek(2.5f, true);
    EXPECT_NEAR(value, 2, 1e-4);
    RunSeconds(0.5);
    EXPECT_EQ(value, 3);
    EXPECT_EQ(notes, "aibc");
}

TEST_F(TweenTest, LoopsRunBackAsYoyoOrStartAfreshAndRewindRestoresTheStart) {
    Tween yoyo = ValueTo(4, 1).SetLoops(Tween::forever, Tween::Loop::Yoyo);
    RunSeconds(1.25);
    // The second loop runs backwards, so a quarter of it gives 4 - 1 = 3.
    EXPECT_NEAR(value, 3, 1e-3);
    yoyo.Rewind();
    RunFrames(5);
    EXPECT_EQ(value, 0);

    Tween::Sequence(this, TweenClock::Scaled).Append(ValueTo(1, 0.5f)).AppendCallback(Note('x')).SetLoops(3);
    RunSeconds(2);
    EXPECT_EQ(notes, "xxx");
}

TEST_F(TweenTest, EndsWithoutCompletingWhenKilledOrOrphanedButOutlivesDeactivation) {
    GameObject& object = GameObject::Create("owner");
    Tween::Move(object.GetTransform(), TweenClock::Scaled, {0, 8, 0}, 1)
        .SetEase(Ease::Linear)
        .OnComplete(Note('o'));
    Tween sequence = Tween::Sequence(this, TweenClock::Scaled);
    // The sequence kills itself from its own first callback, and the one after it must not run.
    sequence.AppendCallback([&] { sequence.Kill(); }).AppendCallback(Note('k'));
    object.SetActive(false);
    RunSeconds(0.5);
    EXPECT_THAT(object.GetTransform().GetPosition(), IsNear({0, 4, 0}));
    Scene::Destroy(object);
    RunSeconds(1);
    EXPECT_EQ(notes, "");
}

TEST(EaseTest, MatchesKnownValues) {
    // OutQuad at 0.5 is 1 - 0.5 * 0.5 = 0.75. OutBack overshoots, hence a value above 1.
    EXPECT_FLOAT_EQ(Evaluate(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_FLOAT_EQ(Evaluate(Ease::InOutCubic, 0.25f), 0.0625f);
    EXPECT_NEAR(Evaluate(Ease::InSine, 0.5f), 0.29289f, 1e-5);
    EXPECT_NEAR(Evaluate(Ease::OutBack, 0.58f), 1.1f, 1e-3);
    EXPECT_NEAR(Evaluate(Ease::OutBounce, 0.5f), 0.765625f, 1e-5);
}

}  // namespace
}  // namespace Brimo
