#pragma once

#include <functional>
#include <memory>

#include "engine/core/Callback.h"
#include "engine/core/Math.h"
#include "engine/tween/Ease.h"

namespace Brimo {

class Transform;
struct TweenState;

/// Whether a tween stops with the time scale.
enum class TweenClock { Scaled, Unscaled };

/// A handle to a value that changes over time, or to a sequence of such. A tween plays from its creation,
/// first advancing in the next tween phase. It goes on while its owner is inactive and ends with its owner,
/// not with the handle. Calls on an empty or ended handle do nothing.
class Tween {
public:
    enum class Loop { Restart, Yoyo };
    static constexpr int forever = -1;

    Tween() = default;

    /// Passes `apply` the eased progress, 0 to 1. The ease is OutQuad until set.
    static Tween Progress(const Ref<Object>& owner, TweenClock clock, float duration,
                          std::function<void(float)> apply);

    /// From one value to another: a float, a vector or a colour.
    template <class T, class Setter>
    static Tween FromTo(const Ref<Object>& owner, TweenClock clock, T from, T to, float duration,
                        Setter set) {
        return Progress(owner, clock, duration,
                        [=](float t) { set(t == 1.0f ? to : Math::LerpUnclamped(from, to, t)); });
    }

    /// From whatever `get` gives when the tween begins to move: after its delay, or at its turn in a
    /// sequence.
    template <class Getter, class Setter, class T>
    static Tween To(const Ref<Object>& owner, TweenClock clock, Getter get, Setter set, T to,
                    float duration) {
        return Progress(owner, clock, duration, [=, from = std::optional<T>()](float t) mutable {
            if (!from) from = get();
            set(t == 1.0f ? to : Math::LerpUnclamped(*from, to, t));
        });
    }

    /// Tweens of a transform, which owns them.
    static Tween Move(Transform& transform, TweenClock clock, Vec3 to, float duration);
    static Tween MoveLocal(Transform& transform, TweenClock clock, Vec3 to, float duration);
    static Tween Scale(Transform& transform, TweenClock clock, Vec3 to, float duration);
    static Tween RotateLocal(Transform& transform, TweenClock clock, Quat to, float duration);

    static Tween DelayedCall(const Ref<Object>& owner, TweenClock clock, float delay,
                             std::function<void()> call);

    /// An empty sequence. The tweens put into it follow its clock and are controlled only through it.
    static Tween Sequence(const Ref<Object>& owner, TweenClock clock);
    Tween Append(const Tween& tween);
    /// Starts together with what was appended last.
    Tween Join(const Tween& tween);
    Tween Insert(float time, const Tween& tween);
    Tween AppendInterval(float seconds);
    Tween AppendCallback(std::function<void()> call);
    Tween InsertCallback(float time, std::function<void()> call);

    Tween SetEase(Ease ease, float overshoot = defaultOvershoot);
    Tween SetDelay(float seconds);
    Tween SetLoops(int count, Loop loop = Loop::Restart);
    /// Without auto-kill a completed tween stays, to be rewound or restarted.
    Tween SetAutoKill(bool autoKill);

    /// When it first moves, after its delay.
    Tween OnStart(std::function<void()> call);
    Tween OnUpdate(std::function<void()> call);
    /// At the end of each loop.
    Tween OnStepComplete(std::function<void()> call);
    Tween OnComplete(std::function<void()> call);

    /// Whether it exists still, playing or not.
    bool IsActive() const;
    bool IsPlaying() const;
    /// Seconds played since the delay, over all loops.
    float Elapsed() const;
    /// Of one loop.
    float Duration() const;

    Tween Play();
    Tween Pause();
    /// Jumps to a time after the delay and applies the values there. Callbacks on the way are not called.
    void Seek(float time, bool andPlay = false);
    /// Back to the start values, paused.
    void Rewind();
    void Restart();
    /// Jumps to the end and calls the completion callback, but none on the way.
    void Complete();
    /// Ends it where it is, without completing.
    void Kill();
    static void KillAllOf(const Ref<Object>& owner);

    /// The frame's tween phase: advances every playing tween, in the order of creation.
    static void AdvanceAll();

private:
    explicit Tween(std::weak_ptr<TweenState> state) : state(std::move(state)) {}

    std::shared_ptr<TweenState> Lock() const;
    template <class Change>
    Tween With(Change change);

    std::weak_ptr<TweenState> state;
};

}  // namespace Brimo
