/*
 * Checks the sound assets themselves, without playing them: loops must close without a click, and
 * music must be long, loud and free of clipping. Clips come from the main sound configuration and
 * from the holders of each arena and sphere model, and their samples are read directly.
 */
#include "economy/EconomyConfig.h"
#include "sound/EnvironmentSoundsHolder.h"
#include "sound/SoundTest.h"
#include "sound/SphereSoundsHolder.h"

namespace Brimo {
namespace {

using namespace SoundMeter;

/// A seam shows as a sharper bend in the wave than is found close by.
void ExpectSeamless(const AudioClip& clip) {
    const int count = clip.FrameCount();
    // Frames wrap around, so -1 is the last one; only the first channel is read.
    const auto at = [&](int frame) { return clip.Sample((frame + count) % count * clip.channels); };
    // The second difference: samples 10, 12, 14 give 0, while 10, 12, 20 give 6.
    const auto bend = [&](int frame) { return std::abs(at(frame - 1) - 2 * at(frame) + at(frame + 1)); };
    int usual = 0;
    // Bends are taken on both sides of the seam but leave out frames 0 and -1, whose neighbours
    // lie across it.
    for (int frame = 2; frame < 400; ++frame) usual = std::max({usual, bend(frame), bend(-frame)});
    EXPECT_LE(std::max(bend(0), bend(-1)), usual + 2) << clip.name;
}

TEST_F(SoundTest, EveryLoopClosesAndTheMusicIsLongAndLoud) {
    std::vector music{Sounds().MenuLoopSound};
    for (int id = 1; id <= std::ssize(EconomyConfig::levelsPerArena); ++id) {
        const auto holder = Resources::Load<EnvironmentSoundsHolder>(EnvironmentSoundsHolder::PathOf(id));
        ASSERT_TRUE(holder);
        EXPECT_LT(std::ranges::max(holder->MusicStartPoints), holder->MusicLoop->Seconds());
        music.push_back(holder->MusicLoop);
    }
    for (const auto& clip : music) {
        std::vector<float> samples(clip->SampleCount());
        for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = clip->Sample(i);
        EXPECT_GT(clip->Seconds(), 30.0f);
        // The samples are raw 16-bit values, so the level of full scale, about 90.3 dB, is
        // subtracted.
        EXPECT_GT(Decibels(samples) - 20.0f * std::log10(INT16_MAX), -15.0f) << clip->name;
        EXPECT_LT(Peak(samples), INT16_MAX) << clip->name;
        ExpectSeamless(*clip);
    }

    ExpectSeamless(*Sounds().MapSoundLoop);
    // Stops at the first undefined value, so the models must be numbered from 0 without gaps to be
    // covered.
    for (int model = 0; IsEnumDefined(static_cast<DuravOdadidModels>(model)); ++model) {
        const auto holder = Resources::Load<SphereSoundsHolder>(
            SphereSoundsHolder::PathOf(static_cast<DuravOdadidModels>(model)));
        ASSERT_TRUE(holder);
        for (const auto& clip : {holder->RollingLoop, holder->EngineLoop, holder->AccelerateLoop})
            ExpectSeamless(*clip);
    }
}

}  // namespace
}  // namespace Brimo
