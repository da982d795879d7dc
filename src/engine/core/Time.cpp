/*
 * Advances the clocks once a frame in BeginFrame, after which NextFixedStep is to be called until
 * it returns false. Each true result moves the step clock one step towards game time; the final
 * false makes Now and Delta report the frame again.
 */
#include "engine/core/Time.h"

#include "engine/core/Math.h"

namespace Brimo {
namespace {
/// Keeps a step that falls exactly on a frame from slipping to the next through rounding.
constexpr double stepTolerance = 1e-7;
constexpr double shortestFixedStep = 1e-4;
}  // namespace

constinit Time::State Time::state;

void Time::SetFixedStep(double seconds) {
    // A NaN fails the comparison too and stops the steps.
    state.fixedStep = seconds >= shortestFixedStep ? seconds : 0.0;
}

float Time::StepFraction() {
    if (state.fixedStep == 0.0) return 1.0f;
    return Math::Clamp01(static_cast<float>((state.now - state.fixedNow) / state.fixedStep));
}

void Time::SetScale(float scale) {
    state.scale = scale > 0.0f ? scale : 0.0f;
}

void Time::BeginFrame(double realDelta) {
    ++state.frameCount;
    // A stall of 0.5 s adds 0.5 here but only 0.1 to the unscaled clock.
    state.realNow += realDelta;
    state.unscaledDelta = std::min(realDelta, maxFrameDelta);
    state.unscaledNow += state.unscaledDelta;
    state.delta = state.unscaledDelta * state.scale;
    state.now += state.delta;
}

bool Time::NextFixedStep() {
    // While steps are off their clock follows game time, so turning them on leaves no backlog.
    if (state.fixedStep == 0.0) state.fixedNow = state.now;
    state.isInFixedStep = state.fixedStep > 0.0 && state.scale > 0.0f &&
                          state.fixedNow + state.fixedStep <= state.now + stepTolerance;
    if (state.isInFixedStep) state.fixedNow += state.fixedStep;
    return state.isInFixedStep;
}

}  // namespace Brimo
