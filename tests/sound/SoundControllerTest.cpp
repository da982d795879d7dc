/*
 * Plays the sound controller through UI events and its own methods, and checks either the recorded
 * output or the state of the AudioSource that carries a given clip. The sphere tests write speed,
 * air state and position straight into a BrimoTarget, which the controller follows as frames run.
 * Two tests repeat one motion at several frame rates, because loudness and timing must depend on
 * elapsed time and not on the number of frames. Hear drops the first tenth of a second, so brief
 * sounds are read from the capture or their source instead.
 */
#include <set>

#include "engine/physics/Collision.h"
#include "sound/EnvironmentSoundsHolder.h"
#include "sound/SoundTest.h"
#include "sound/SphereSoundsHolder.h"
#include "ui/UIPublicEvents.h"

namespace Brimo {
namespace {

using namespace SoundMeter;

TEST_F(SoundTest, EveryEventIsAudibleAndNoneIsHarsh) {
    using Events = UIPublicEvents;
    const std::function<void()> events[] = {Events::FireOnUIButtonClicked,
                                            Events::FireUIStarAppeared,
                                            Events::FireUIUpgradeSphere,
                                            Events::FireUICoinsAdded,
                                            Events::FireUITicketsAdded,
                                            Events::FireUIXpAdded,
                                            Events::FireUISphereUnlocked,
                                            Events::FireUIButtonHighlight,
                                            Events::FireUIStarCountNo,
                                            Events::FireUIStarCountGo,
                                            [] { Events::FireOnUIWindowOpen({}); },
                                            [] { Events::FireOnUIWindowClose({}); },
                                            [&] { sound->OnCheckpoint(); },
                                            [&] { sound->OnSpawnPoint(); },
                                            [&] { sound->OnSphereDeath(); },
                                            [&] { sound->OnKey(); },
                                            [&] { sound->OnFinishReached(); },
                                            [&] { sound->OnCollectable(CollectableTypes::coin); },
                                            [&] { sound->OnCollectable(CollectableTypes::energy); }};
    for (const auto& event : events) {
        SCOPED_TRACE(&event - events);
        // Cleared just before the event so that its very start is measured too; the 3.5 seconds
        // also give its sound time to die away before the next event.
        capture.samples.clear();
        event();
        RunSeconds(3.5);
        EXPECT_THAT(Peak(capture.samples), testing::AllOf(testing::Gt(0.05f), testing::Lt(0.6f)));
    }
    // A dummy collectable must make no sound at all.
    sound->OnCollectable(CollectableTypes::dummy);
    EXPECT_EQ(Peak(Hear()), 0.0f);
}

TEST_F(SoundTest, TheMenuMusicFadesOutForARunAndSurvivesAChangeOfMind) {
    const AudioSource& menu = SourceOf(Sounds().MenuLoopSound);
    const AudioSource& map = SourceOf(Sounds().MapSoundLoop);
    // The fades have to run on real time, since the game may be paused when the music changes.
    Time::SetScale(0.0f);
    sound->SetBackgroundMusicState(BackgroundMusicState::Map);
    RunSeconds(1.0);
    sound->SetBackgroundMusicState(BackgroundMusicState::Gameplay);
    // A quarter of a second falls within the fade, so the return to Map has to cancel a fade-out
    // under way. The volumes are compared exactly afterwards: they must end on the configured
    // values, not merely near them.
    RunSeconds(0.25);
    sound->SetBackgroundMusicState(BackgroundMusicState::Map);
    RunSeconds(1.0);
    EXPECT_TRUE(menu.IsPlaying() && map.IsPlaying());
    EXPECT_EQ(menu.volume, Sounds().MenuLoopSoundVolume);
    EXPECT_EQ(map.volume, Sounds().MapSoundLoopVolume);

    sound->SetBackgroundMusicState(BackgroundMusicState::Gameplay);
    RunSeconds(0.6);
    // Once faded out the sources must have stopped, not just play at volume zero.
    EXPECT_FALSE(menu.IsPlaying() || map.IsPlaying());
}

TEST_F(SoundTest, TheLevelMusicStartsAtAStartPointAndPlaysThroughADeath) {
    const auto holder = std::make_shared<EnvironmentSoundsHolder>();
    holder->MusicLoop = std::make_shared<AudioClip>();
    // At 100 frames a second a start time of 2.5 seconds reads as frame 250, and the 1000 samples
    // are enough for the run below.
    holder->MusicLoop->frequency = 100;
    holder->MusicLoop->SetSamples(std::vector<std::int16_t>(1000));
    sound->ChangeEnvironment(holder);
    // The music set by hand must still be in place after this call: SourceOf looks for its clip,
    // and at() would throw if no source carried it.
    sound->ChangeEnvironment(77);
    const AudioSource& music = SourceOf(holder->MusicLoop);

    holder->MusicStartPoints = {1.0f, 2.5f, 4.0f};
    // With true the last start point, 4.0, must never be chosen; with false all three may be. If
    // three points are equally likely, thirty draws miss one of them in about 1 of 64,000 runs.
    for (const bool isRandom : {true, false}) {
        std::set<int> starts;
        for (int i = 0; i < 30; ++i) {
            sound->gameMusicSetPredefinedRandomStartTime(isRandom);
            starts.insert(music.GetTimeSamples());
        }
        EXPECT_EQ(starts, (isRandom ? std::set{100, 250} : std::set{100, 250, 400}));
    }

    // One second of play moves the position by 100 frames, for example from 250 to 350. A death
    // followed by a new start must neither rewind the music nor pick another start point.
    const int start = music.GetTimeSamples();
    sound->OnSphereStartMoving();
    RunSeconds(1.0);
    sound->OnSphereDeath();
    sound->OnSphereStartMoving();
    EXPECT_NEAR(music.GetTimeSamples(), start + 100, 2);
    sound->ExitLevel();
    EXPECT_FALSE(music.IsPlaying());
}

// Prepares a sphere with a top speed of 20 inside a level. The members are initialised before the
// constructor's body, so target already exists when it is handed to the controller.
class SphereSoundTest : public SoundTest {
protected:
    SphereSoundTest() {
        sound->PrepareForSphere(DuravOdadidModels::Hexadrone);
        sound->SetTopSpeed(20.0f);
        sound->SetBrimoTarget(target);
        sound->EnterLevel();
    }

    BrimoTarget& target = Spawn<BrimoTarget>();
    const std::shared_ptr<SphereSoundsHolder> set =
        Resources::Load<SphereSoundsHolder>(SphereSoundsHolder::PathOf(DuravOdadidModels::Hexadrone));
};

TEST_F(SphereSoundTest, RollingRisesWithSpeedAndIsSilentInAPause) {
    sound->OnSphereStartMoving();
    float level = -100.0f;
    int cycles = 0;
    // Stands still, rolls at 8 and then at 24, beyond the top speed of 20. Each step must be at
    // least 3 dB louder and have over 1.2 times the cycles; measured against the starting level of
    // -100, even standing still must be audible.
    for (const float speed : {0.0f, 8.0f, 24.0f}) {
        target.relativeVelocityMagnitude = speed;
        const Samples heard = Hear(2.0);
        EXPECT_GT(Decibels(heard), level + 3.0f);
        EXPECT_GT(Cycles(heard), cycles * 1.2f);
        level = Decibels(heard);
        cycles = Cycles(heard);
    }
    // The speed of 24 exceeds the top speed, yet the pitch is held at 1.
    EXPECT_FLOAT_EQ(SourceOf(set->RollingLoop).pitch, 1.0f);

    sound->OnPause();
    EXPECT_EQ(Peak(Hear()), 0.0f);
    sound->OnResume();
    EXPECT_NEAR(Decibels(Hear(2.0)), level, 1.0f);
    // A top speed of zero allows no share of it to be formed; the pitch must then be 0.4, although
    // the target still reports 24.
    sound->SetTopSpeed(0.0f);
    RunFrames();
    EXPECT_FLOAT_EQ(SourceOf(set->RollingLoop).pitch, 0.4f);
    sound->ExitLevel();
    EXPECT_EQ(Peak(Hear()), 0.0f);
}

TEST_F(SphereSoundTest, ALongFallSinksTheMusicAndLandingBringsItBack) {
    sound->ChangeEnvironment(1);
    sound->OnSphereStartMoving();
    const AudioSource& music =
        SourceOf(Resources::Load<EnvironmentSoundsHolder>(EnvironmentSoundsHolder::PathOf(1))->MusicLoop);
    target.stateAir = BrimoTarget::StatesAir::AIR_DESCENDING;
    target.position = {1, -2, 3};
    // A point at which the volume has already sunk to about 0.3 while the pitch is untouched: the
    // volume gives way first, the pitch later.
    RunFrames(101);
    // The sources sit on the controller's object, so it has to follow the target for them to sound
    // from there.
    EXPECT_EQ(sound->GetTransform().GetPosition(), target.position);
    EXPECT_EQ(SourceOf(set->RollingLoop).volume, 0.0f);
    EXPECT_EQ(music.pitch, 1.0f);
    EXPECT_NEAR(music.volume, 0.3f, 0.01f);
    RunFrames(300);
    EXPECT_LT(music.pitch, 0.01f);
    EXPECT_LT(music.volume, 0.01f);

    target.stateAir = BrimoTarget::StatesAir::GROUND;
    RunFrames(2);
    // A landing after a long fall plays both clips together.
    EXPECT_TRUE(SourceOf(set->LandLong).IsPlaying() && SourceOf(set->LandShort2).IsPlaying());
    RunSeconds(3.0);
    // The music approaches its normal pitch and volume gradually, hence limits just below 1 rather
    // than equality.
    EXPECT_GT(music.pitch, 0.999f);
    EXPECT_GT(music.volume, 0.9f);
}

// A steady speed-up revs the acceleration loop as loud, and a flight lowers the music's pitch as late,
// whatever the frame rate.
TEST_F(SphereSoundTest, SpeedUpsAndFlightsSoundAlikeAtEveryFrameRate) {
    sound->ChangeEnvironment(1);
    const AudioSource& music =
        SourceOf(Resources::Load<EnvironmentSoundsHolder>(EnvironmentSoundsHolder::PathOf(1))->MusicLoop);
    const AudioSource& revs = SourceOf(set->AccelerateLoop);
    // Runs a stretch of time as whole frames and sets the target before each one, with the time
    // that the frame will reach. The count is rounded: 1.6 seconds at 144 frames a second make 230
    // frames.
    const auto play = [&](int framesPerSecond, double seconds, const std::function<void(double)>& atTime) {
        for (int frame = 1; frame <= std::lround(seconds * framesPerSecond); ++frame) {
            atTime(static_cast<double>(frame) / framesPerSecond);
            engine->RunFrame(1.0 / framesPerSecond);
        }
    };
    const auto still = [](double) {};
    const int rates[] = {60, 30, 144};

    std::optional<float> loudness;
    for (const int framesPerSecond : rates) {
        // Beyond its top speed, so that only the acceleration counts.
        target.relativeVelocityMagnitude = 20.0f;
        sound->OnSphereStartMoving();
        play(framesPerSecond, 1.0, still);
        play(framesPerSecond, 1.0, [&](double time) {
            target.relativeVelocityMagnitude = 20.0f + 15.0f * static_cast<float>(time);
        });
        // The first rate, 60, sets the reference; the others must come within 2 percent of it.
        if (!loudness) loudness = revs.volume;
        EXPECT_NEAR(revs.volume, *loudness, 0.02f * *loudness) << framesPerSecond << " frames a second";
    }
    // Without this, a loop that stayed silent at every rate would pass the comparison.
    EXPECT_GT(*loudness, 0.01f);

    for (const int framesPerSecond : rates) {
        target.stateAir = BrimoTarget::StatesAir::GROUND;
        // Three seconds on the ground let the music recover from the previous flight; the pitch
        // reached is then recorded rather than taken to be exactly 1.
        play(framesPerSecond, 3.0, still);
        const float pitch = music.pitch;
        target.stateAir = BrimoTarget::StatesAir::AIR_DESCENDING;
        // The pitch must not have moved at all after 1.6 seconds in the air and must be down by
        // more than a tenth after 2.0, so the drop has to begin between the two at each rate.
        play(framesPerSecond, 1.6, still);
        EXPECT_EQ(music.pitch, pitch) << framesPerSecond << " frames a second";
        play(framesPerSecond, 0.4, still);
        EXPECT_LT(music.pitch, 0.9f * pitch) << framesPerSecond << " frames a second";
    }
}

/// Sets the target's speed in each physics step, as the sphere does; frames only see it.
class SteppedSpeed : public Component {
public:
    Ref<BrimoTarget> target;
    // Has to be set before the next physics step, since calling an empty std::function throws.
    std::function<float(double)> speedAt;  ///< Of the step's time.

private:
    void OnFixedUpdate() override { target->relativeVelocityMagnitude = speedAt(Time::FixedNow()); }
};

// At 144 frames a second and more most frames fall between two physics steps and see no change of speed.
TEST_F(SphereSoundTest, ASpeedUpInPhysicsStepsRevsAsLoudAtEveryFrameRateAndStopsWithIt) {
    constexpr float speedUp = 15.0f;  // Units a second squared.
    const AudioSource& revs = SourceOf(set->AccelerateLoop);
    SteppedSpeed& stepped = Spawn<SteppedSpeed>();
    stepped.target = target;
    // Calls each after the frame has run, so that it sees the volume which that frame produced.
    const auto play = [&](int framesPerSecond, double seconds, const auto& each) {
        for (int frame = 0; frame < std::lround(seconds * framesPerSecond); ++frame) {
            engine->RunFrame(1.0 / framesPerSecond);
            each();
        }
    };
    std::optional<float> reference;
    for (const int framesPerSecond : {60, 30, 144, 200, 240}) {
        SCOPED_TRACE(testing::Message() << framesPerSecond << " frames a second");
        // Beyond its top speed, so that only the acceleration counts.
        stepped.speedAt = [](double) { return 20.0f; };
        sound->OnSphereStartMoving();
        play(framesPerSecond, 1.0, [] {});
        const double start = Time::Now();
        // Refers to start, which lives for one round of the loop; the function is replaced below,
        // before start is gone.
        stepped.speedAt = [&](double time) { return 20.0f + speedUp * static_cast<float>(time - start); };
        // Gives the revs half a second to build up before the average is taken.
        play(framesPerSecond, 0.5, [] {});
        double sum = 0.0;
        int frames = 0;
        // Averages over all frames of 1.5 seconds, because the speed moves only in physics steps
        // and a single frame may catch the volume between two of them.
        play(framesPerSecond, 1.5, [&] {
            sum += revs.volume;
            ++frames;
        });
        const float mean = static_cast<float>(sum / frames);
        if (!reference) reference = mean;
        EXPECT_NEAR(mean, *reference, 0.15f * *reference);

        const float loudness = revs.volume;
        // Copies the speed reached so far and holds it. The sphere is still fast but no longer
        // speeds up, so the revs must fall below a tenth within a second.
        stepped.speedAt = [held = target.relativeVelocityMagnitude](double) { return held; };
        play(framesPerSecond, 1.0, [] {});
        EXPECT_LT(revs.volume, 0.1f * loudness);
        sound->OnSphereDeath();
    }
    // The other rates are only compared with the reference, so it must itself be clearly audible.
    EXPECT_GT(*reference, 0.5f * set->AccelerateVolume);
}

TEST_F(SphereSoundTest, AnImpactIsAsLoudAsItIsHard) {
    const AudioSource& impact = SourceOf(set->GroundCollision);
    sound->OnSphereCollision({}, 0.005f);
    EXPECT_FALSE(impact.IsPlaying());
    // An intensity of 0.5 gives 0.6 of the greatest volume and 0.9 already gives all of it. The
    // second impact comes while the first may still sound, and must set its own volume.
    for (const auto& [intensity, share] : {std::pair{0.5f, 0.6f}, {0.9f, 1.0f}}) {
        sound->OnSphereCollision({}, intensity);
        EXPECT_TRUE(impact.IsPlaying());
        EXPECT_FLOAT_EQ(impact.volume, share * set->MaxCollisionVolume);
    }
}

}  // namespace
}  // namespace Brimo
