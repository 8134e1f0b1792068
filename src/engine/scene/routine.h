#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace tandril {

class Component;
struct RoutineState;

// What a routine can co_await, besides another Routine (run to its end on the same host) and a RoutineHandle.
// Every wait lasts at least until the next frame.
struct NextFrame {};
struct WaitForSeconds {
    float seconds = 0;
};
/// Ignores the time scale.
struct WaitForUnscaledSeconds {
    float seconds = 0;
};
/// Resumes after this frame's late hooks.
struct EndOfFrame {};

/// Names a started routine. Dropping the handle does not stop it.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> state) : state_(std::move(state)) {}

    bool IsRunning() const;
    /// A routine that stops itself goes on to its next wait and ends there.
    void Stop() const;

private:
    std::weak_ptr<RoutineState> state_;
};

/// Work spread over frames, written as a coroutine and started with Component::StartRoutine. Take parameters by value
/// and never write one as a capturing lambda: both would dangle at the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        RoutineState* state = nullptr;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        std::suspend_always await_transform(NextFrame);
        std::suspend_always await_transform(WaitForSeconds wait);
        std::suspend_always await_transform(WaitForUnscaledSeconds wait);
        std::suspend_always await_transform(EndOfFrame);
        std::suspend_always await_transform(const RoutineHandle& other);
        std::suspend_always await_transform(Routine&& inner);
    };
    using Frame = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(frame_, other.frame_);
        return *this;
    }
    ~Routine() {
        if (frame_) frame_.destroy();
    }

private:
    friend struct RoutineState;
    explicit Routine(Frame frame) : frame_(frame) {}

    Frame frame_;
};

/// The scheduler behind Component's routine functions. For the engine.
namespace Routines {

RoutineHandle Start(Component& host, Routine routine);
void StopAll(const Component& host);
/// Resumes the routines whose wait is over, in the order in which they were started.
void ResumeDue();
void ResumeAtEndOfFrame();
/// Frees the routines that have ended; their local variables must go before their hosts do.
void Sweep();

}  // namespace Routines
}  // namespace tandril
