/*
 * Converts between amounts per tuned frame and amounts for a frame of any length. Factors and
 * shares compound, so they go through a power, while plain changes scale in proportion.
 */
#include "foundation/time/FrameRate.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"

namespace Brimo::FrameRate {
namespace {

/// Clocks that add up whole tuned frames still differ from their count by rounding.
constexpr double clockTolerance = 1e-6;

}  // namespace

float Frames() {
    return Frames(Time::Delta());
}

float UnscaledFrames() {
    return Frames(Time::UnscaledDelta());
}

float Current() {
    const float frames = UnscaledFrames();
    // A frame lasting 2 tuned frames gives 30. A frame of no length gives the tuned rate, which
    // avoids dividing by zero.
    return frames > 0.0f ? tunedRate / frames : tunedRate;
}

float Factor(float perFrame, float frames) {
    if (frames == 1.0f) return perFrame;
    if (frames <= 0.0f) return 1.0f;
    // 0.9 over 2 frames gives 0.81. A negative base with a fractional exponent would give NaN,
    // hence the floor at 0.
    return std::pow(std::max(perFrame, 0.0f), frames);
}

float Share(float perFrame, float frames) {
    if (frames == 1.0f) return perFrame;
    if (perFrame >= 1.0f) return frames > 0.0f ? perFrame : 0.0f;
    // What remains is what compounds: a share of 0.1 over 2 frames leaves 0.9 × 0.9, so 0.19 is
    // covered.
    return 1.0f - Factor(1.0f - perFrame, frames);
}

float PerFrame(float change, float frames) {
    if (frames == 1.0f) return change;
    return frames > 0.0f ? change / frames : 0.0f;
}

float CoastShare(float perFrame, float frames) {
    const float kept = std::clamp(perFrame, 0.0f, 1.0f);
    // With nothing lost per frame the formula below would be 0 / 0.
    if (frames == 1.0f || frames <= 0.0f || kept == 1.0f) return 1.0f;
    // Keeping 0.5 over 2 frames gives 0.75 / (2 × 0.5) = 0.75. Of a speed of 1 for 2 frames that
    // is 1.5, the same as 1 + 0.5.
    return (1.0f - Factor(kept, frames)) / (frames * (1.0f - kept));
}

bool IsWithin(double since, int frames) {
    return Time::UnscaledNow() - since <= frames / static_cast<double>(tunedRate) + clockTolerance;
}

}  // namespace Brimo::FrameRate
