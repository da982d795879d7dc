/*
 * Creates tweens, sets them up through chained handles and advances them once per frame. The list
 * here owns each new state while handles hold weak pointers, and setters go through With, which
 * changes nothing unless Lock finds a living state. A tween put into a sequence is owned by that
 * sequence's entries and leaves the list in the next AdvanceAll. Killing only sets a flag and the
 * same pass removes the state later, so callbacks may kill tweens while the list is being walked.
 */
#include "engine/tween/Tween.h"

#include "engine/core/StaticReset.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenState.h"

namespace Brimo {
namespace {

using Motion = TweenState::Motion;

constinit std::vector<std::shared_ptr<TweenState>> tweens;
const StaticReset reset([] { tweens.clear(); });

std::shared_ptr<TweenState> CreateState(const Ref<Object>& owner, TweenClock clock) {
    auto state = std::make_shared<TweenState>();
    state->owner = owner;
    state->clock = clock;
    return tweens.emplace_back(std::move(state));
}

Tween TweenVector(Transform& transform, TweenClock clock, Vec3 (Transform::*get)() const,
                  void (Transform::*set)(Vec3), Vec3 to, float duration) {
    // The bound pointers rely on the transform being the owner as well: once the owner is gone,
    // MoveTo returns before it applies anything.
    return Tween::To(transform, clock, std::bind_front(get, &transform), std::bind_front(set, &transform), to,
                     duration);
}

}  // namespace

std::shared_ptr<TweenState> Tween::Lock() const {
    auto locked = state.lock();
    return locked && locked->IsAlive() ? locked : nullptr;
}

template <class Change>
Tween Tween::With(Change change) {
    // Copied first, since a callback may overwrite this very handle.
    const Tween handle = *this;
    if (const auto locked = Lock()) change(*locked);
    return handle;
}

Tween Tween::Progress(const Ref<Object>& owner, TweenClock clock, float duration,
                      std::function<void(float)> apply) {
    const auto state = CreateState(owner, clock);
    state->duration = duration > 0.0f ? duration : 0.0f;
    state->ease = Ease::OutQuad;
    state->apply = std::move(apply);
    return Tween(state);
}

Tween Tween::Move(Transform& transform, TweenClock clock, Vec3 to, float duration) {
    return TweenVector(transform, clock, &Transform::GetPosition, &Transform::SetPosition, to, duration);
}

Tween Tween::MoveLocal(Transform& transform, TweenClock clock, Vec3 to, float duration) {
    return TweenVector(transform, clock, &Transform::GetLocalPosition, &Transform::SetLocalPosition, to,
                       duration);
}

Tween Tween::Scale(Transform& transform, TweenClock clock, Vec3 to, float duration) {
    return TweenVector(transform, clock, &Transform::GetLocalScale, &Transform::SetLocalScale, to, duration);
}

Tween Tween::RotateLocal(Transform& transform, TweenClock clock, Quat to, float duration) {
    return Progress(transform, clock, duration,
                    [&transform, to, from = std::optional<Quat>()](float t) mutable {
                        // Taken at the first application and kept, so a restart replays from the
                        // same rotation.
                        if (!from) from = transform.GetLocalRotation();
                        transform.SetLocalRotation(glm::slerp(*from, to, t));
                    });
}

Tween Tween::DelayedCall(const Ref<Object>& owner, TweenClock clock, float delay,
                         std::function<void()> call) {
    // The delay is the duration here, so in a sequence it takes up time like any other tween.
    return Progress(owner, clock, delay, nullptr).OnComplete(std::move(call));
}

Tween Tween::Sequence(const Ref<Object>& owner, TweenClock clock) {
    // Stays Linear, unlike Progress: an ease on a sequence warps the time that its entries see.
    return Tween(CreateState(owner, clock));
}

Tween Tween::Append(const Tween& tween) {
    // Moves the append point to the current end, where Join then inserts. Appending 2 s and 1 s
    // and then joining 3 s gives starts of 0, 2 and 2 and a duration of 5 s.
    return With([&](TweenState& s) { s.lastAppendTime = s.duration; }).Join(tween);
}

Tween Tween::Join(const Tween& tween) {
    return With([&](TweenState& s) { Insert(static_cast<float>(s.lastAppendTime), tween); });
}

Tween Tween::Insert(float time, const Tween& tween) {
    return With([&](TweenState& s) {
        const auto entry = tween.Lock();
        if (!entry) return;
        // An endless entry would make the duration infinite, and an entry has room for one parent.
        if (entry->parent || entry->loops == forever)
            throw std::logic_error("This tween cannot join a sequence");
        entry->parent = &s;
        // Delay and loops are read once, here, so they must be set before the tween is inserted.
        // One of 1 s with a delay of 0.5 s and two loops, inserted at 2 s, starts at 2.5 s and
        // stretches the sequence to at least 4.5 s.
        const double start = time + entry->delay;
        // Keeps the entries sorted, as UnwindEntriesAfter needs, and equal starts in the order of
        // insertion.
        s.entries.insert(std::ranges::upper_bound(s.entries, start, {}, &TweenState::Entry::start),
                         {start, entry});
        s.duration = std::max(s.duration, start + entry->TotalDuration());
    });
}

Tween Tween::AppendInterval(float seconds) {
    // A Join after this starts together with the interval, an Append at its end.
    return With([&](TweenState& s) { s.lastAppendTime = std::exchange(s.duration, s.duration + seconds); });
}

Tween Tween::AppendCallback(std::function<void()> call) {
    return InsertCallback(Duration(), std::move(call));
}

Tween Tween::InsertCallback(float time, std::function<void()> call) {
    return With([&](TweenState& s) { Insert(time, DelayedCall(s.owner, s.clock, 0.0f, std::move(call))); });
}

Tween Tween::SetEase(Ease ease, float overshoot) {
    return With([&](TweenState& s) {
        s.ease = ease;
        s.overshoot = overshoot;
    });
}

Tween Tween::SetDelay(float seconds) {
    return With([&](TweenState& s) { s.delay = seconds > 0.0f ? seconds : 0.0f; });
}

Tween Tween::SetLoops(int count, Loop loop) {
    return With([&](TweenState& s) {
        s.loops = count < 0 ? forever : std::max(count, 1);
        s.loop = loop;
    });
}

Tween Tween::SetAutoKill(bool autoKill) {
    return With([&](TweenState& s) { s.autoKill = autoKill; });
}

Tween Tween::OnStart(std::function<void()> call) {
    return With([&](TweenState& s) { s.onStart = std::move(call); });
}

Tween Tween::OnUpdate(std::function<void()> call) {
    return With([&](TweenState& s) { s.onUpdate = std::move(call); });
}

Tween Tween::OnStepComplete(std::function<void()> call) {
    return With([&](TweenState& s) { s.onStepComplete = std::move(call); });
}

Tween Tween::OnComplete(std::function<void()> call) {
    return With([&](TweenState& s) { s.onComplete = std::move(call); });
}

bool Tween::IsActive() const {
    return Lock() != nullptr;
}

bool Tween::IsPlaying() const {
    const auto s = Lock();
    return s && s->isPlaying;
}

float Tween::Elapsed() const {
    const auto s = Lock();
    return s ? static_cast<float>(s->position) : 0.0f;
}

float Tween::Duration() const {
    const auto s = Lock();
    return s ? static_cast<float>(s->duration) : 0.0f;
}

Tween Tween::Play() {
    return With([](TweenState& s) { s.isPlaying = !s.isComplete; });
}

Tween Tween::Pause() {
    return With([](TweenState& s) { s.isPlaying = false; });
}

void Tween::Seek(float time, bool andPlay) {
    With([&](TweenState& s) {
        // The delay counts as served, so playing on does not wait again.
        s.delayWaited = s.delay;
        s.MoveTo(time, Motion::Jump);
        // Left incomplete, so that playing on from the very end still completes.
        s.isComplete = false;
        s.isPlaying = andPlay;
    });
}

void Tween::Rewind() {
    With([](TweenState& s) { s.Unwind(); }).Pause();
}

void Tween::Restart() {
    // Unwind has to come first, since Play leaves a tween stopped that is still complete.
    With([](TweenState& s) { s.Unwind(); }).Play();
}

void Tween::Complete() {
    With([](TweenState& s) {
        if (s.isComplete || s.loops == forever) return;
        s.MoveTo(s.TotalDuration(), Motion::Jump);
        // MoveTo calls nothing for a jump, so completion has to be triggered here.
        s.Finish();
    });
}

void Tween::Kill() {
    With([](TweenState& s) { s.isKilled = true; });
}

void Tween::KillAllOf(const Ref<Object>& owner) {
    for (const auto& tween : tweens) {
        if (tween->owner == owner) tween->isKilled = true;
    }
}

void Tween::AdvanceAll() {
    // A tween in a sequence is dropped before the sequence can be, so its parent pointer is never stale.
    std::erase_if(tweens, [](const auto& tween) { return tween->parent || !tween->IsAlive(); });
    // The count is fixed beforehand, so tweens created by callbacks wait for the next frame. The
    // reference below stays valid when the list grows, since the list holds pointers.
    for (std::size_t i = 0, count = tweens.size(); i < count; ++i) {
        TweenState& tween = *tweens[i];
        const bool isScaled = tween.clock == TweenClock::Scaled;
        // The parent is checked again because a callback in this loop may have put the tween into
        // a sequence. At a scaled step of 0 nothing runs, OnUpdate included.
        if (!tween.isPlaying || tween.parent || (isScaled && Time::Delta() == 0.0f)) continue;
        bool hasAdvanced = false;
        Log::Guarded([&] {
            tween.Advance(isScaled ? Time::Delta() : Time::UnscaledDelta());
            hasAdvanced = true;
        });
        // One that threw would throw again in every frame.
        if (!hasAdvanced) tween.isKilled = true;
    }
}

}  // namespace Brimo
