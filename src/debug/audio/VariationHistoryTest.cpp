/*
 * Loads the stored samples once, at start, and draws three graphs from them in a single pass. Each
 * graph has a `Pen` that remembers its last point, so a sample adds one segment to each of the
 * three.
 */
#include "debug/audio/VariationHistoryTest.h"

#include "debug/audio/PersistendSoundSampleSaver.h"
#include "engine/render/DebugLines.h"

namespace Brimo {
namespace {

constexpr float graphHeight = 100.0f;
constexpr float baseLineSeconds = 100.0f;
constexpr float graphSeconds = 1000.0f;
constexpr float longestHistory = 10.0f;

/// Joins the points of one graph, from the origin on.
struct Pen {
    Color color;
    Vec3 last{};

    void LineTo(float x, float value) {
        const Vec3 point{x, value * graphHeight, 0.0f};
        DebugLines::Draw(std::exchange(last, point), point, color, graphSeconds);
    }
};

}  // namespace

void VariationHistoryTest::OnStart() {
    soundTestData = PersistendSoundSampleSaver::LoadSoundTestData();
    graphAccelerationData();
}

void VariationHistoryTest::graphAccelerationData() const {
    const std::vector<float>& samples = soundTestData.accelerationSamplesList;
    DebugLines::Draw({}, Dir::right * static_cast<float>(samples.size()), Colors::blue, baseLineSeconds);

    constexpr Color magenta{1.0f, 0.0f, 1.0f};
    Pen raw{Colors::red}, averaged{Colors::green}, volume{Math::Lerp(magenta, Colors::blue, 0.3f)};
    float numberOfFramesInHistory = 0.0f;
    float variationHistorySum = 0.0f;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // The division is one of integers: sample 1 lands at x 1, sample 3 at 5 and sample 60 at
        // 100.
        const auto x = static_cast<float>(100 * i / 60);
        const float size = std::abs(samples[i]);
        numberOfFramesInHistory = std::min(numberOfFramesInHistory + 1.0f, longestHistory);
        const float total = variationHistorySum + size;
        const float average = total / numberOfFramesInHistory;
        // Taking the average out again ages the history without storing old samples. At a steady
        // size of 2 with the count at 10, the sum settles at 18: 18 + 2 = 20, the average is 2,
        // and 18 remain.
        variationHistorySum = total - average;
        raw.LineTo(x, size);
        averaged.LineTo(x, average);
        volume.LineTo(x, accelerationToVolume.Evaluate(size));
    }
}

}  // namespace Brimo
