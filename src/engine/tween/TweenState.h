#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace Brimo {

/// What a `Tween` handle points at: a playhead over one loop of a value or of a sequence's entries.
struct TweenState {
    /// Whether moving the playhead calls the callbacks that it passes.
    enum class Motion { Play, Jump };

    struct Entry {
        double start;
        std::shared_ptr<TweenState> tween;
    };

    Ref<Object> owner;
    TweenClock clock = TweenClock::Scaled;
    std::function<void(float)> apply;
    std::vector<Entry> entries;  ///< By start time.
    double lastAppendTime = 0.0;

    double duration = 0.0;
    double delay = 0.0;
    int loops = 1;
    Tween::Loop loop = Tween::Loop::Restart;
    Ease ease = Ease::Linear;
    float overshoot = defaultOvershoot;
    std::function<void()> onStart, onUpdate, onStepComplete, onComplete;

    double delayWaited = 0.0;
    double position = 0.0;  ///< Seconds after the delay, over all loops.
    bool hasBegun = false;
    bool isComplete = false;
    bool isPlaying = true;
    bool autoKill = true;
    bool isKilled = false;
    /// The sequence that it is part of.
    TweenState* parent = nullptr;

    bool IsAlive() const { return !isKilled && owner && (!parent || parent->IsAlive()); }
    /// Infinite when it loops for ever.
    double TotalDuration() const;

    void Advance(double seconds);
    void MoveTo(double time, Motion motion);
    /// Applies the start values and makes it as if it had never played.
    void Unwind();
    /// Stops at the end and calls the completion callback, which may restart it.
    void Finish();

private:
    void Call(const std::function<void()>& callback) const;
    int LoopAt(double time) const;
    void Sample(int loopIndex, double timeInLoop, Motion motion);
    void UnwindEntriesAfter(double time);
};

}  // namespace Brimo
