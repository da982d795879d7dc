#pragma once

#include <cstdint>

namespace Brimo {

/// The engine's clocks, in seconds since it started. They advance only as frames are run, so a test or a
/// tool plays on a virtual clock just by running frames.
class Time {
public:
    /// No frame counts for more than this, so that a stall or the background never enters game time.
    static constexpr double maxFrameDelta = 0.1;
    /// Seconds. The length of a fixed step in play, on which records and the checks of races are based:
    /// a pause or a time scale changes `FixedStep`, never this.
    static constexpr double standardFixedStep = 0.02;

    /// Game time, which follows the time scale. Inside a fixed step, that step's time.
    static double Now() { return state.isInFixedStep ? state.fixedNow : state.now; }
    /// Game time of this frame. Inside a fixed step, the step's length.
    static float Delta() { return static_cast<float>(state.isInFixedStep ? state.fixedStep : state.delta); }

    /// Like game time, but going on at any time scale.
    static double UnscaledNow() { return state.unscaledNow; }
    static float UnscaledDelta() { return static_cast<float>(state.unscaledDelta); }
    /// Time as a wall clock measures it, stalls and the background included.
    static double RealNow() { return state.realNow; }

    /// Game time of the latest fixed step.
    static double FixedNow() { return state.fixedNow; }
    static float FixedStep() { return static_cast<float>(state.fixedStep); }
    /// 0 stops the fixed steps.
    static void SetFixedStep(double seconds);
    static bool IsInFixedStep() { return state.isInFixedStep; }
    /// How far this frame lies between the latest fixed step and the next, 0..1.
    static float StepFraction();

    /// 0 pauses game time and the fixed steps.
    static float Scale() { return state.scale; }
    static void SetScale(float scale);

    /// 0 before the first frame.
    static int FrameCount() { return state.frameCount; }

private:
    friend class Engine;

    struct State {
        double now = 0.0;
        double delta = 0.0;
        double unscaledNow = 0.0;
        double unscaledDelta = 0.0;
        double realNow = 0.0;
        double fixedNow = 0.0;
        double fixedStep = standardFixedStep;
        float scale = 1.0f;
        int frameCount = 0;
        bool isInFixedStep = false;
    };

    static void BeginFrame(double realDelta);
    /// Enters the next fixed step if one is due; otherwise returns to the frame's own time.
    static bool NextFixedStep();

    static State state;
};

}  // namespace Brimo
