#pragma once

#include <coroutine>
#include <exception>
#include <utility>

#include "engine/core/recycled.h"
#include "engine/core/ref.h"

namespace Tarnwick {

class Task;

/// A timed sequence, written top to bottom as a coroutine. It does nothing until a component starts it or
/// another routine awaits it. Routines take their arguments by value and are never lambdas with captures.
///
///     co_await NextFrame();          co_await Seconds(0.5f);    co_await RealSeconds(3);
///     co_await NextStep();           co_await EndOfFrame();
///     co_await AnotherRoutine();     co_await handle;
///
/// Waiting on a routine that has already ended resumes in the next frame.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type : Recycled {
        Task* task = nullptr;
        Frame caller;
        bool hasWaited = false;

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    ~Routine() {
        if (frame) frame.destroy();
    }

    bool await_ready() const { return false; }
    void await_suspend(Frame caller) const;
    void await_resume() const {}

private:
    friend class Task;

    explicit Routine(Frame ownFrame) : frame(ownFrame) {}

    Frame frame;
};

/// What a suspended routine is waiting for.
struct [[nodiscard]] Wait {
    enum class For { Frame, GameTime, RealTime, Step, EndOfFrame, Task };

    For what = For::Frame;
    float seconds = 0;

    bool await_ready() const { return false; }
    void await_suspend(Routine::Frame frame) const;
    void await_resume() const {}
};

inline Wait NextFrame() {
    return {Wait::For::Frame};
}

/// Game time; always at least until the next frame.
inline Wait Seconds(float seconds) {
    return {Wait::For::GameTime, seconds};
}

inline Wait RealSeconds(float seconds) {
    return {Wait::For::RealTime, seconds};
}

/// Until the next physics step has been simulated.
inline Wait NextStep() {
    return {Wait::For::Step};
}

/// Until this frame has been drawn.
inline Wait EndOfFrame() {
    return {Wait::For::EndOfFrame};
}

/// Names a started routine. An empty handle, or one whose routine has ended, is harmless.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(Task* startedTask);

    bool IsRunning() const;
    void Stop() const;

    bool await_ready() const { return false; }
    void await_suspend(Routine::Frame waiter) const;
    void await_resume() const {}

private:
    Ref<Task> task;
};

}  // namespace Tarnwick
