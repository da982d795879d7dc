/*
 * Exercises the tools for listening to and looking at a running game: filters, tones, graphs,
 * bars, lines and screenshots. The sound tests feed sample buffers straight into a processor or
 * capture what a scene plays, then measure peaks, cycles and loudness. The visual tests open a
 * tool scene or spawn one component, hand it values and read back widths, colours and positions.
 */
#include "content/debug/AudioScene.h"
#include "content/debug/VisualScene.h"
#include "debug/audio/PassFilter.h"
#include "debug/audio/PersistendSoundSampleSaver.h"
#include "debug/audio/SinSoundGenerator.h"
#include "debug/audio/VariationHistoryTest.h"
#include "debug/visual/ForceVisualizer.h"
#include "debug/visual/Line.h"
#include "debug/visual/ScreenShotMultiRes.h"
#include "debug/visual/SpeedVisualizer.h"
#include "engine/audio/AudioCapture.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/platform/Input.h"
#include "engine/render/DebugLines.h"
#include "support/GameTest.h"
#include "support/SoundMeter.h"

namespace Brimo {
namespace {

class InstrumentsTest : public GameTest {
protected:
    // The scene builder runs as part of loading, and the two frames let the load finish before a
    // test searches for components.
    void Open(Scene::Builder build) {
        Scene::Register("Tool", std::move(build));
        engine->LoadScene("Tool");
        RunFrames(2);
    }
};

TEST_F(InstrumentsTest, BiquadPassesItsBandAndKeepsTheChannelsApart) {
    using enum Biquad::Pass;
    // Each row gives the input and the peak expected of a sine of height 1. With a resonance of
    // 0.5 the low pass doubles 1000 Hz; with dryWet at 0 the high pass returns its input
    // untouched, so even 100 Hz comes through whole.
    const struct {
        Biquad::Pass pass;
        float hertz, resonance, dryWet, peak;
    } rows[] = {{Low, 100, 0, 1, 1},    {Low, 10000, 0, 1, 0},   {High, 100, 0, 1, 0},
                {High, 11000, 0, 1, 1}, {Low, 1000, 0.5f, 1, 2}, {High, 100, 0, 0, 1}};
    for (const auto& row : rows) {
        Biquad filter(row.pass, 48000.0f);
        filter.resonance = row.resonance;
        filter.dryWet = row.dryWet;
        // 19200 values are 9600 stereo frames, or 0.2 seconds at 48000 Hz.
        std::vector<float> samples(19200);
        // Only the first channel gets the sine. i counts values and not frames, two to a frame, so
        // the usual 2π becomes π.
        for (std::size_t i = 0; i < samples.size(); i += 2)
            samples[i] = std::sin(static_cast<float>(i) * Math::pi * row.hertz / 48000.0f);
        filter.Process(samples, 2, 0.0);
        // The first 0.1 seconds are skipped, while the filter is still settling.
        EXPECT_NEAR(SoundMeter::Peak(std::span(samples).subspan(9600)), row.peak, 0.02f) << row.hertz;
        // The second channel went in silent and must come out silent; any sound there would have
        // leaked from the state of the first.
        EXPECT_LT(SoundMeter::Peak(samples, 1), 1e-9f);
    }
}

TEST_F(InstrumentsTest, TheAudioSceneIsHeardThroughItsFilter) {
    AudioCapture capture;
    Open(BuildAudioScene);
    const auto loudness = [&] {
        // The first 0.2 seconds are thrown away so that a key just pressed has taken effect before
        // the second that is measured.
        RunSeconds(0.2);
        capture.samples.clear();
        RunSeconds(1.0);
        return SoundMeter::Decibels(capture.samples);
    };
    const float open = loudness();
    // The key stays down through the next measurement. The level before it is tested too, since a
    // scene that was silent from the start has nothing to filter.
    InputFeed::SetKey(KeyCode::Alpha6, true);
    EXPECT_GT(open, -45.0f);
    EXPECT_LT(loudness(), open - 30.0f);
}

TEST_F(InstrumentsTest, ToneHasThePitchOfItsVariation) {
    SineTone tone;
    // One second of stereo at 48000 Hz, so the number of cycles is the pitch in hertz. The buffer
    // is used for all three calls, each of which has to overwrite what the last one left.
    std::vector<float> second(96000);
    tone.Process(second, 2, 1.0);
    // Without a variation the tone has no pitch of its own and is silent; the start frequency is
    // added by the other method alone.
    EXPECT_EQ(SoundMeter::Peak(second), 0.0f);
    tone.ProcessAboutStartFrequency(second, 2, 1.0);
    EXPECT_NEAR(SoundMeter::Cycles(second), 440, 5);
    tone.variationSpeed = Math::pi / 2.0f;
    // The amplitude is a step in phase for each frame: 2π · 100 / 48000, about 0.0131 radians,
    // makes 100 cycles in a second.
    tone.variationAmplitude = 2.0f * Math::pi * 100.0f / 48000.0f;
    tone.Process(second, 2, 1.0);
    EXPECT_NEAR(SoundMeter::Cycles(second), 100, 2);
}

TEST_F(InstrumentsTest, StoredSamplesAreGraphedAndADamagedFileIsNot) {
    Application::SetEditor(true);
    // Stored before the component is spawned, which reads the samples for its graph.
    PersistendSoundSampleSaver::SaveSoundTestData({{-0.2f, 0.4f}});
    Spawn<VariationHistoryTest>();
    RunFrames();
    // An ASSERT, because the next lines index into the list.
    ASSERT_EQ(DebugLines::All().size(), 7u);
    EXPECT_THAT(DebugLines::All()[1].to, IsNear(Vec3(0, 20, 0)));
    EXPECT_THAT(DebugLines::All()[5].to, IsNear(Vec3(1, 20, 0)));

    const std::filesystem::path file = dataFolder / "soundTestValues.dat";
    const std::string whole = *Files::Read(file);
    // With its last byte missing the file must give no samples at all, rather than those that
    // could still be read.
    ASSERT_TRUE(Files::Write(file, whole.substr(0, whole.size() - 1)));
    EXPECT_TRUE(PersistendSoundSampleSaver::LoadSoundTestData().accelerationSamplesList.empty());
}

TEST_F(InstrumentsTest, BarsAndLinesShowWhatTheyAreGiven) {
    // Set before the scene with the bars is open, so the call has to work with no SpeedVisualizer
    // there.
    SpeedVisualizer::Set(1, 2, 3);
    Open(BuildVisualScene);
    const Image& bar = *Scene::FindComponent<SpeedVisualizer>()->imageSpeed;
    // The speeds lie below, at and above the second argument of 10. At 10 the bar is already blue,
    // so that limit belongs to the middle colour.
    for (const auto& [speed, color] :
         {std::pair(5.0f, Color{1, 0.5f, 0.5f}), {10.0f, Colors::blue}, {30.0f, Colors::yellow}}) {
        SpeedVisualizer::Set(speed, 10, 30);
        EXPECT_EQ(bar.color, color);
        EXPECT_FLOAT_EQ(bar.GetRectTransform().Width(), speed * 10.0f);
    }
    // A third argument of zero must still give a bar of finite width: 300, the same as for a speed
    // of 30 out of 30.
    SpeedVisualizer::Set(1, 1, 0);
    EXPECT_FLOAT_EQ(bar.GetRectTransform().Width(), 300.0f);

    const auto forces = Scene::FindComponents<VisualForce>();
    ForceVisualizer::Add({3, 4, 0}, 0, ForceVisualizer::ForceType::ground);
    ForceVisualizer::Add({}, 9, ForceVisualizer::ForceType::air);
    // The bars were looked up before the two calls, and the newest force is shown by the last of
    // them, the one before it by its neighbour. (3, 4, 0) has the length 5.
    EXPECT_EQ(forces[forces.size() - 2]->imageForce->GetRectTransform().Width(), 5.0f);
    EXPECT_EQ(forces.back()->imageMaxForce->GetRectTransform().Width(), 9.0f);

    LineFactory& lines = *Scene::FindComponent<LineFactory>();
    const Ref<Line> first = lines.GetLine({}, {}, 1, Colors::red);
    // With the first line these make 50. The next request gets the first one back, moved to its
    // new place, so a line may be held only until the factory comes round to it again.
    for (int i = 1; i < 50; ++i) lines.GetLine({}, {}, 1, Colors::red);
    EXPECT_EQ(lines.GetLine({1, 1}, {4, 5}, 1, Colors::red), first);
    // The point (1, 0, 0) of a line's own space is its far end.
    EXPECT_THAT(first->GetTransform().TransformPoint(Dir::right), IsNear(Vec3(4, 5, 0)));
    first->SetStart({4, 1});
    first->SetWidth(3);
    EXPECT_THAT(first->GetTransform().GetLocalScale(), IsNear(Vec3(2, 3, 1)));
}

TEST_F(InstrumentsTest, ScreenshotsLeaveTheCamerasAsTheyWereAndStopAtAFailedWrite) {
    const auto ownTarget = std::make_shared<RenderTexture>(8, 8);
    Camera& camera = Spawn<Camera>("A");
    camera.targetTexture = ownTarget;
    Spawn<Camera>("B");
    const auto capture = [&] {
        auto& tool = Spawn<ScreenShotMultiRes>();
        // Two sizes for each of the cameras A and B make the four pictures counted below. The
        // width 16.9 is cut to 16, as the file name shows.
        tool.resolutions = {{16.9f, 8}, {32, 16}};
        tool.sessionID = "s";
        tool.InitCaptureCamera();
        InputFeed::SetKey(KeyCode::Space, true);
        RunFrames();
        // The key is released again so that the next capture sees a fresh press.
        InputFeed::ReleaseAll();
        RunFrames();
    };
    capture();
    EXPECT_EQ(CountLogged("Screenshot saved at"), 4);
    EXPECT_TRUE(Files::Exists(dataFolder / "s_1 16x8 A.png"));
    EXPECT_EQ(camera.targetTexture, ownTarget);

    ExpectError("Cannot write the screenshot");
    // The gate refuses each file operation from here on. One message instead of four shows that
    // the capture gave up at the first failed write.
    Files::SetGate([](Files::Operation, const std::filesystem::path&) { return false; });
    capture();
    EXPECT_EQ(CountLogged("Cannot write the screenshot"), 1);
}

}  // namespace
}  // namespace Brimo
