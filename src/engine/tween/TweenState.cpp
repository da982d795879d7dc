/*
 * Moves a playhead and applies what lies under it. Advance spends frame time on the delay first
 * and gives the rest to MoveTo, which ends the loops it passes and samples the one it lands in.
 * Sample applies the eased value and hands the time to the entries' own MoveTo, so sequences nest.
 */
#include "engine/tween/TweenState.h"

#include <limits>
#include <utility>

namespace Brimo {
namespace {
/// Durations come as floats; this lets one of 0.2 s end on the twelfth frame of sixty.
constexpr double tolerance = 1e-6;
}  // namespace

double TweenState::TotalDuration() const {
    return loops == Tween::forever ? std::numeric_limits<double>::infinity() : duration * loops;
}

void TweenState::Advance(double seconds) {
    // With a delay of 0.5 s, of which 0.4 s have passed, a frame of 0.2 s waits 0.1 s and plays
    // 0.1 s.
    const double waited = std::min(seconds, delay - delayWaited);
    delayWaited += waited;
    if (delayWaited + tolerance >= delay) MoveTo(position + seconds - waited, Motion::Play);
}

void TweenState::MoveTo(double time, Motion motion) {
    const bool reachesEnd = time + tolerance >= TotalDuration();
    // A sequence goes on moving entries that have ended; this keeps them from completing twice.
    if (!IsAlive() || (reachesEnd && isComplete)) return;
    const bool isPlayed = motion == Motion::Play;
    const int firstLoop = LoopAt(position);
    const double target = reachesEnd ? TotalDuration() : std::max(time, 0.0);
    const int lastLoop = LoopAt(target);
    position = target;
    isComplete = reachesEnd;

    if (!std::exchange(hasBegun, true) && isPlayed) Call(onStart);
    // A callback may kill the tween or move its playhead; the rest of this move is then void.
    const auto isInterrupted = [&] { return !IsAlive() || position != target; };
    for (int index = firstLoop; index < lastLoop && !isInterrupted(); ++index) {
        // With a duration of 1 s, a step from 0.5 s to 2.5 s samples loops 0 and 1 at their ends,
        // then loop 2 at 0.5 s.
        Sample(index, duration, motion);
        if (isPlayed) Call(onStepComplete);
        // -1 rather than 0, so that entries starting at 0 are unwound as well.
        if (loop == Tween::Loop::Restart) UnwindEntriesAfter(-1.0);
    }
    if (isInterrupted()) return;
    Sample(lastLoop, reachesEnd ? duration : target - lastLoop * duration, motion);
    if (isInterrupted() || !isPlayed) return;
    Call(onUpdate);
    if (!isComplete) return;
    Call(onStepComplete);
    Finish();
}

void TweenState::Finish() {
    isPlaying = false;
    Call(onComplete);
    // The callback may have restarted it, which clears isComplete. An entry is kept, since its
    // sequence may loop or rewind.
    if (isComplete && autoKill && !parent) isKilled = true;
}

void TweenState::Unwind() {
    // Applying the start value of a tween that never moved would overwrite whatever is there now.
    if (hasBegun && IsAlive()) {
        UnwindEntriesAfter(-1.0);
        if (apply) apply(0.0f);
    }
    position = delayWaited = 0.0;
    hasBegun = isComplete = false;
}

void TweenState::Call(const std::function<void()>& callback) const {
    // Copied, since it may replace itself.
    if (callback && IsAlive()) std::function<void()>{callback}();
}

int TweenState::LoopAt(double time) const {
    if (duration <= 0.0) return 0;
    const int index = Math::TruncateToInt(time / duration);
    // The very end belongs to the last loop: 6 s into three loops of 2 s gives 2, not 3.
    return loops == Tween::forever ? index : std::min(index, loops - 1);
}

void TweenState::Sample(int loopIndex, double timeInLoop, Motion motion) {
    const bool isBackwards = loop == Tween::Loop::Yoyo && loopIndex % 2 == 1;
    double time = isBackwards ? duration - timeInLoop : timeInLoop;
    const float progress = duration > 0.0 ? static_cast<float>(time / duration) : 1.0f;
    const float eased = Evaluate(ease, progress, overshoot);
    if (apply) apply(eased);

    if (ease != Ease::Linear) time = eased * duration;
    UnwindEntriesAfter(time);
    const double playhead = position;
    // Stops once a callback has moved this playhead, since the time being handed out is then
    // outdated.
    for (std::size_t i = 0; i < entries.size() && position == playhead; ++i) {
        if (entries[i].start <= time + tolerance) entries[i].tween->MoveTo(time - entries[i].start, motion);
    }
}

void TweenState::UnwindEntriesAfter(double time) {
    // Last first, so that of two tweens of one value the earlier has the last word.
    for (auto entry = entries.rbegin(); entry != entries.rend() && entry->start > time + tolerance; ++entry) {
        entry->tween->Unwind();
    }
}

}  // namespace Brimo
