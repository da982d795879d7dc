#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

#include "engine/core/Ref.h"

namespace Brimo {

class Component;

/// What a routine can `co_await`, besides another routine.
struct Wait {
    enum class Phase { AfterUpdates, AfterFixedStep, EndOfFrame };

    static Wait NextFrame() { return Frames(1); }
    static Wait Frames(int count);
    /// Game time; at least until the next frame.
    static Wait Seconds(float seconds);
    static Wait UnscaledSeconds(float seconds);
    static Wait FixedStep() { return {.phase = Phase::AfterFixedStep}; }
    /// Until this frame has been drawn.
    static Wait EndOfFrame() { return {.phase = Phase::EndOfFrame}; }

    bool IsOver(Phase now) const;

    bool await_ready() const { return false; }
    void await_suspend(std::coroutine_handle<> suspended) const;
    void await_resume() const {}

    Phase phase = Phase::AfterUpdates;
    int frame = 0;
    double time = 0.0;
    double unscaledTime = 0.0;
};

/// A coroutine that runs across frames, started with `Component::StartRoutine`. Write it as a method that
/// takes its arguments by value: a lambda's captures would be gone before it resumes.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr error;

        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> self) const noexcept {
                return self.promise().caller;
            }
        };

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const { return {}; }
        ReturnToCaller final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, nullptr)) {}
    ~Routine() {
        if (handle) handle.destroy();
    }

    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) const {
        handle.promise().caller = caller;
        return handle;
    }
    void await_resume() const {
        if (handle.promise().error) std::rethrow_exception(handle.promise().error);
    }

private:
    friend class RunningRoutine;
    using Handle = std::coroutine_handle<promise_type>;

    explicit Routine(Handle handle) : handle(handle) {}

    Handle handle;
};

/// A started routine. References to it test false once it has ended, by itself or with its owner.
class RunningRoutine : public Object {
public:
    RunningRoutine(Component& owner, Routine routine);

    /// Runs the routine up to its first wait.
    static Ref<RunningRoutine> Start(Component& owner, Routine routine);
    static void StopAllOf(const Component& owner);
    /// Resumes, in starting order, every routine whose wait ends in this phase of the frame.
    static void ResumeAll(Wait::Phase phase);
    /// Frees the routines that have ended. Never called from inside one.
    static void FreeEnded();

private:
    friend struct Wait;

    void Resume();

    Ref<Component> owner;
    Routine routine;
    std::coroutine_handle<> resumePoint;
    Wait wait;
};

using RoutineRef = Ref<RunningRoutine>;

}  // namespace Brimo
