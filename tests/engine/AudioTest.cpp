/*
 * Plays generated waves through audio sources and measures what comes out of the mix. The
 * AudioTest cases run the engine for set times and read what their capture recorded, so expected
 * peaks and cycle counts follow from the wave by arithmetic. Each call to Hear moves time on, and
 * later steps of a test count on the time used so far. The AudioDeviceTest cases have no capture;
 * they open an AudioDevice and look at a filter's clock or at whether a source still plays.
 */
#include <atomic>
#include <thread>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioCapture.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioFilter.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioPause.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/Application.h"
#include "support/EngineTest.h"
#include "support/SoundMeter.h"

namespace Brimo {
namespace {

using namespace SoundMeter;

constexpr int clipRate = 8000;

// The wave must stay within -1 to 1, as a larger value would not fit into 16 bits after scaling.
std::shared_ptr<AudioClip> MakeClip(float seconds, const std::function<float(float time)>& wave) {
    auto clip = std::make_shared<AudioClip>();
    clip->frequency = clipRate;
    std::vector<std::int16_t> samples;
    for (int i = 0; i < Math::RoundToInt(seconds * clipRate); ++i)
        samples.push_back(static_cast<std::int16_t>(wave(static_cast<float>(i) / clipRate) * INT16_MAX));
    clip->SetSamples(samples);
    return clip;
}

/// 100 Hz, half of full scale.
std::shared_ptr<AudioClip> Tone(float seconds) {
    // One cycle takes 80 samples, as 200 * pi * 80 / 8000 is a full turn of 2 * pi.
    return MakeClip(seconds, [](float time) { return 0.5f * std::sin(200.0f * Math::pi * time); });
}

/// Fills the sound with one value, and notes the clock.
struct Filler : AudioFilter {
    // Atomic, because with an open device Process runs on the mixing thread while the test reads
    // the clock.
    std::atomic<float> value = 0.25f;
    std::atomic<double> lastClock = 0.0;

    void Process(std::span<float> samples, int, double clock) override {
        std::ranges::fill(samples, value);
        lastClock = clock;
    }
};

class AudioTest : public EngineTest {
protected:
    AudioTest() { source.SetClip(Tone(1.0f)); }

    /// What is heard next, once changes have settled.
    Samples Hear(double seconds = 0.1) {
        // This first tenth is recorded but skipped, so a plain Hear() moves time on by 0.2
        // seconds. The result is a view into the capture, to be measured before more is recorded.
        RunSeconds(0.1);
        const std::size_t start = capture.samples.size();
        RunSeconds(seconds);
        return Samples(capture.samples).subspan(start);
    }

    AudioCapture capture;
    AudioSource& source = Spawn<AudioSource>();
};

TEST_F(AudioTest, ALoopFollowsVolumePitchAndPausesWithoutAClick) {
    source.loop = true;
    source.Play();
    EXPECT_NEAR(Cycles(Hear(2.0)), 200, 2);
    source.volume = 0.2f;
    source.pitch = 2.0f;
    // Stopping game time must not stop the sound: at pitch 2 the tone still makes 200 cycles in
    // one second, with a peak of 0.5 * 0.2 = 0.1.
    Time::SetScale(0.0f);
    EXPECT_NEAR(Cycles(Hear(1.0)), 200, 2);
    EXPECT_NEAR(Peak(Hear()), 0.1f, 0.002f);
    source.volume = 1.0f;

    const std::function<void(bool)> holds[] = {AudioPause::Set, Application::SetPaused, [&](bool isHeld) {
                                                   isHeld ? source.Pause() : source.UnPause();
                                               }};
    for (const auto& hold : holds) {
        // Read before the hold, so the 0.2 seconds of silence may not move the position by even
        // one sample.
        const int position = source.GetTimeSamples();
        hold(true);
        EXPECT_EQ(Peak(Hear()), 0.0f);
        EXPECT_EQ(source.GetTimeSamples(), position);
        hold(false);
        EXPECT_NEAR(Peak(Hear()), 0.5f, 0.01f);
    }
    // Sample 20 is a quarter of the 80-sample cycle, the crest at 0.5, so a bare jump to it could
    // show up as a large step below.
    source.SetTimeSamples(20);
    RunFrames(5);
    Scene::Destroy(source.GetGameObject());
    EXPECT_EQ(Peak(Hear()), 0.0f);
    // The tone itself moves by up to 0.013 a sample.
    EXPECT_LT(LargestStep(capture.samples), 0.02f);
}

TEST_F(AudioTest, PlaysFromASeekOrAfterADelayAndThenEnds) {
    source.SetClip(MakeClip(1.0f, [](float time) { return time < 0.5f ? 0.1f : 0.4f; }));
    // Starts at 0.5 seconds, where the louder half begins. Hear() uses 0.2 of the 0.5 seconds
    // left, and the next 0.35 run past the end.
    source.SetTimeSamples(clipRate / 2);
    source.Play();
    EXPECT_NEAR(Peak(Hear()), 0.4f, 0.001f);
    RunSeconds(0.35);
    EXPECT_FALSE(source.IsPlaying());

    // After 0.25 seconds the delay is not over, yet the source counts as playing. The next Hear()
    // listens from 0.35 to 0.45, which is 0.05 to 0.15 into the clip: the quiet half, so playback
    // began at the start and not at the earlier seek.
    source.PlayDelayed(0.3f);
    EXPECT_EQ(Peak(Hear(0.15)), 0.0f);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_NEAR(Peak(Hear()), 0.1f, 0.001f);
}

TEST_F(AudioTest, OneShotsAddUpAndTheLimiterHoldsThem) {
    source.volume = 0.5f;
    // Both start together and so peak together: 0.5 * (0.5 * 1.0 + 0.5 * 0.5) = 0.375.
    source.PlayOneShot(Tone(0.3f), 1.0f);
    source.PlayOneShot(Tone(0.3f), 0.5f);
    EXPECT_NEAR(Peak(Hear()), 0.375f, 0.002f);

    // Forty tones of 0.25 each would add up to 10, ten times full scale.
    for (int i = 0; i < 40; ++i) source.PlayOneShot(Tone(0.3f));
    RunSeconds(0.5);
    EXPECT_THAT(Peak(capture.samples), testing::AllOf(testing::Gt(0.9f), testing::Lt(0.96f)));
    EXPECT_LT(LargestStep(capture.samples), 0.03f);
}

TEST_F(AudioTest, APlacedSoundPansAndFadesWithDistance) {
    Transform& ears = Spawn<AudioListener>().GetTransform();
    source.loop = true;
    source.spatialBlend = 1.0f;
    source.maxDistance = 21.0f;
    source.GetTransform().SetPosition({0, 0, 11});
    source.Play();
    // Half of the tone's 0.5 is left at distance 11, which fits a straight fall from 1 to 21: (21
    // - 11) / 20.
    EXPECT_NEAR(Peak(Hear()), 0.25f, 0.002f);

    ears.SetEulerAngles({0, -90, 0});
    const Samples fromTheRight = Hear();
    EXPECT_GT(Peak(fromTheRight, 1), 2.0f * Peak(fromTheRight, 0));
    // The distance is now 21, exactly maxDistance, where nothing may be left.
    ears.SetPosition({0, 0, -10});
    EXPECT_EQ(Peak(Hear(), 1), 0.0f);
}

TEST_F(AudioTest, AGroupFollowsItsParameterAndTheSnapshot) {
    const auto mixer = std::make_shared<AudioMixer>();
    source.outputGroup = std::make_shared<AudioMixerGroup>();
    source.outputGroup->name = "Tones";
    source.outputGroup->audioMixer = mixer;
    source.outputGroup->volumeParameter = "Level";
    source.loop = true;
    source.Play();

    // -20 decibels is a factor of 0.1, which takes the peak from 0.5 to 0.05.
    mixer->SetFloat("Level", -20.0f);
    EXPECT_NEAR(Peak(Hear()), 0.05f, 0.001f);
    // The snapshot's trim adds to the parameter: -20 + 20 gives 0 decibels, the full 0.5. The trim
    // is halfway, at 10, after half a second, and the Hear that follows lasts beyond the end of
    // the transition.
    mixer->TransitionTo({{"Tones", 20.0f}}, 1.0f);
    RunSeconds(0.5);
    EXPECT_NEAR(mixer->TrimOf("Tones"), 10.0f, 0.5f);
    EXPECT_NEAR(Peak(Hear(1.0)), 0.5f, 0.002f);
    mixer->TransitionTo({}, 0.0f);
    mixer->SetFloat("Level", AudioMixer::silentDecibels);
    EXPECT_EQ(Peak(Hear()), 0.0f);
}

TEST_F(AudioTest, OnlyALoopReturnsWithItsObject) {
    for (const bool loops : {false, true}) {
        source.loop = loops;
        source.Play();
        // Deactivation ends a pause too.
        source.Pause();
        source.GetGameObject().SetActive(false);
        EXPECT_EQ(Peak(Hear()), 0.0f);
        source.GetGameObject().SetActive(true);
        // A sound played once stays silent even though its clip had not reached its end.
        EXPECT_EQ(Peak(Hear()) > 0.4f, loops);
    }
}

TEST_F(AudioTest, AFilterCanMakeSoundButNoNaNGetsOut) {
    const auto filler = std::make_shared<Filler>();
    source.SetClip(nullptr);
    source.AddFilter(filler);
    source.Play();
    EXPECT_NEAR(Peak(Hear(0.9)), 0.25f, 0.001f);
    EXPECT_NEAR(filler->lastClock, 1.0, 0.03);

    // NaN comes from a filter's output, a pitch and a one-shot's volume. A single one that got
    // into the mix would spoil the sum of all sources.
    filler->value = NAN;
    AudioSource& broken = Spawn<AudioSource>();
    broken.pitch = NAN;
    broken.PlayOneShot(Tone(1.0f));
    broken.PlayOneShot(Tone(1.0f), NAN);
    RunSeconds(0.2);
    EXPECT_TRUE(std::ranges::all_of(capture.samples, [](float sample) { return std::isfinite(sample); }));
}

using AudioDeviceTest = EngineTest;

TEST_F(AudioDeviceTest, MixesOnItsOwnThreadWhileSourcesComeAndGo) {
    // Set before the device is made, as SDL chooses its driver when audio starts. The dummy driver
    // needs no sound hardware.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const AudioDevice device;
    ASSERT_TRUE(device.IsOpen());
    const auto filler = std::make_shared<Filler>();
    // The shared filler's clock tells how far mixing has come. With 2 milliseconds or more a
    // round, 5000 rounds allow at least ten seconds before the test gives up.
    for (int i = 0; i < 5000 && filler->lastClock < 0.2; ++i) {
        AudioSource& source = Spawn<AudioSource>();
        source.SetClip(Tone(0.1f));
        source.AddFilter(filler);
        source.Play();
        Scene::Destroy(source.GetGameObject(), 0.05f);
        RunFrames();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_GE(filler->lastClock, 0.2);
}

TEST_F(AudioDeviceTest, WithoutADeviceSourcesStillKeepTime) {
    // SDL has no driver of this name, so opening fails. The final 1 overwrites a value left by the
    // test above.
    setenv("SDL_AUDIODRIVER", "none", 1);
    const AudioDevice device;
    EXPECT_EQ(CountLogged("Playing without sound"), 1);
    AudioSource& source = Spawn<AudioSource>();
    source.PlayOneShot(Tone(1.0f));
    RunSeconds(0.9);
    EXPECT_TRUE(source.IsPlaying());
    RunSeconds(0.2);
    EXPECT_FALSE(source.IsPlaying());
}

}  // namespace
}  // namespace Brimo
