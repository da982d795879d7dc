/*
 * Runs coroutines across frames on behalf of components. Starting one runs it to its first wait,
 * which records in the current routine where and when to go on; each phase of the frame then
 * resumes those whose wait is over. Ended routines only expire, and their coroutine frames are
 * freed later in one sweep.
 */
#include "engine/scene/Routine.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Component.h"

namespace Brimo {
namespace {

/// Lets a wait given as a float end on the frame that it names.
constexpr double waitTolerance = 1e-6;

constinit std::vector<std::unique_ptr<RunningRoutine>> routines;
constinit RunningRoutine* current = nullptr;

}  // namespace

Wait Wait::Frames(int count) {
    // At frame 100, a count of 0 or 1 gives frame 101.
    return {.frame = Time::FrameCount() + std::max(count, 1)};
}

Wait Wait::Seconds(float seconds) {
    return {.frame = Time::FrameCount() + 1, .time = Time::Now() + seconds - waitTolerance};
}

Wait Wait::UnscaledSeconds(float seconds) {
    return {.frame = Time::FrameCount() + 1, .unscaledTime = Time::UnscaledNow() + seconds - waitTolerance};
}

bool Wait::IsOver(Phase now) const {
    return now == phase && Time::FrameCount() >= frame && Time::Now() >= time &&
           Time::UnscaledNow() >= unscaledTime;
}

void Wait::await_suspend(std::coroutine_handle<> suspended) const {
    // In nested routines this is the innermost handle, so resuming goes straight there.
    current->resumePoint = suspended;
    current->wait = *this;
}

RunningRoutine::RunningRoutine(Component& owner, Routine routine)
    : owner(owner), routine(std::move(routine)), resumePoint(this->routine.handle) {}

Ref<RunningRoutine> RunningRoutine::Start(Component& owner, Routine routine) {
    RunningRoutine& running =
        *routines.emplace_back(std::make_unique<RunningRoutine>(owner, std::move(routine)));
    running.Resume();
    return running;
}

void RunningRoutine::StopAllOf(const Component& owner) {
    for (const auto& running : routines) {
        if (running->owner.Id() == owner.Id()) running->Expire();
    }
}

void RunningRoutine::ResumeAll(Wait::Phase phase) {
    // Indexed, with the count fixed beforehand: a resumed routine may start others, which grow the
    // list and have already run to their first wait.
    for (std::size_t i = 0, count = routines.size(); i < count; ++i) {
        RunningRoutine& running = *routines[i];
        if (running.IsAlive() && running.owner && running.wait.IsOver(phase)) running.Resume();
    }
}

void RunningRoutine::FreeEnded() {
    std::erase_if(routines, [](const auto& running) { return !running->IsAlive() || !running->owner; });
}

void RunningRoutine::Resume() {
    RunningRoutine* const outer = std::exchange(current, this);
    resumePoint.resume();
    // Restored because a routine may start another while it runs.
    current = outer;
    if (!routine.handle.done()) return;
    Expire();
    Log::Guarded([this] { routine.await_resume(); });
}

}  // namespace Brimo
