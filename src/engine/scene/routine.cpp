/*
 * Runs coroutines in steps from the frame loop. Start wraps a routine in a shared RoutineState and
 * resumes it at once; each co_await goes through an await_transform overload that records the wait
 * there, and ResumeDue or ResumeAtEndOfFrame continues it later. Ending a routine only sets a
 * flag: the list of running routines keeps its state and coroutine frames until Sweep. Handles
 * hold weak pointers, so a swept routine reads as not running.
 */
#include "engine/scene/routine.h"

#include <vector>

#include "engine/scene/log.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"

namespace tandril {

/// One started routine with the routines it is awaiting, innermost last, and what the innermost waits for.
struct RoutineState {
    enum class Wait { Nothing, GameTime, UnscaledTime, EndOfFrame, OtherRoutine };

    Component* host = nullptr;
    std::vector<Routine> calls;
    Wait wait = Wait::Nothing;
    double wakeTime = 0;
    // The frame in which the wait began. A timed wait of 0 seconds is still not due until the
    // frame count has changed.
    std::int64_t waitFrame = 0;
    RoutineHandle other;
    bool ended = false;
    // True while the coroutine is on the call stack, when it must be neither resumed again nor
    // freed.
    bool executing = false;

    void Call(Routine routine) {
        // The routine's awaits find their way back to this state through the promise.
        routine.frame_.promise().state = this;
        calls.push_back(std::move(routine));
    }

    std::suspend_always WaitFor(Wait kind, double until = 0) {
        wait = kind;
        wakeTime = until;
        waitFrame = Time::FrameCount();
        return {};
    }

    // An EndOfFrame wait is never due here; ResumeAtEndOfFrame handles it. NextFrame is a
    // game-time wait until 0, so the frame check is what holds it back.
    bool IsDue() const {
        if (wait == Wait::OtherRoutine) return !other.IsRunning();
        if (waitFrame == Time::FrameCount()) return false;
        return (wait == Wait::GameTime && Time::Now() >= wakeTime) ||
               (wait == Wait::UnscaledTime && Time::UnscaledNow() >= wakeTime);
    }

    void Resume() {
        wait = Wait::Nothing;
        executing = true;
        // Goes on while no wait is recorded, so an inner routine starts, and its caller continues
        // after it, within the same call. A routine that stops itself leaves the loop at its next
        // suspension.
        while (!ended && wait == Wait::Nothing) {
            // A copy of the handle, because awaiting an inner routine pushes onto calls and may
            // move its elements.
            const Routine::Frame frame = calls.back().frame_;
            frame.resume();
            if (frame.done()) Return(frame.promise().error);
        }
        executing = false;
    }

    // An error ends the whole chain and is not passed to the awaiting caller. It lives in the
    // coroutine frame that pop_back destroys, so it has to be logged first.
    void Return(const std::exception_ptr& error) {
        if (error) {
            Guarded("a routine of " + TypeName(typeid(*host)), [&] { std::rethrow_exception(error); });
            ended = true;
        }
        calls.pop_back();
        if (calls.empty()) ended = true;
    }
};

namespace {

using Wait = RoutineState::Wait;

// Never destroyed: a suspended routine's locals may refer to statics that are already gone when the program ends.
std::vector<std::shared_ptr<RoutineState>>& Running() {
    static auto* running = new std::vector<std::shared_ptr<RoutineState>>;
    return *running;
}

template <typename Predicate>
void ResumeIf(Predicate isDue) {
    // A resumed routine may start others, which appends to the list and may move it; hence the
    // index. The count is fixed because the new ones have already run to their first wait.
    for (std::size_t i = 0, count = Running().size(); i < count; ++i) {
        RoutineState& state = *Running()[i];
        if (!state.ended && !state.executing && isDue(state)) state.Resume();
    }
}

}  // namespace

std::suspend_always Routine::promise_type::await_transform(NextFrame) {
    return state->WaitFor(Wait::GameTime);
}

std::suspend_always Routine::promise_type::await_transform(WaitForSeconds wait) {
    return state->WaitFor(Wait::GameTime, Time::Now() + wait.seconds);
}

std::suspend_always Routine::promise_type::await_transform(WaitForUnscaledSeconds wait) {
    return state->WaitFor(Wait::UnscaledTime, Time::UnscaledNow() + wait.seconds);
}

std::suspend_always Routine::promise_type::await_transform(EndOfFrame) {
    return state->WaitFor(Wait::EndOfFrame);
}

std::suspend_always Routine::promise_type::await_transform(const RoutineHandle& other) {
    state->other = other;
    // If the other has already ended, no wait is recorded and Resume carries straight on.
    return state->WaitFor(other.IsRunning() ? Wait::OtherRoutine : Wait::Nothing);
}

std::suspend_always Routine::promise_type::await_transform(Routine&& inner) {
    // The wait stays Nothing, so the loop in Resume finds the inner routine last in calls and runs
    // it next.
    state->Call(std::move(inner));
    return {};
}

bool RoutineHandle::IsRunning() const {
    const auto state = state_.lock();
    return state && !state->ended;
}

void RoutineHandle::Stop() const {
    if (const auto state = state_.lock()) state->ended = true;
}

RoutineHandle Routines::Start(Component& host, Routine routine) {
    if (!host.IsAlive() || !host.Object().ActiveInHierarchy()) {
        Log::Error("{} cannot start a routine: its object \"{}\" is inactive or destroyed", TypeName(typeid(host)),
                   host.Object().Name());
        return {};
    }
    const auto state = std::make_shared<RoutineState>();
    state->host = &host;
    state->Call(std::move(routine));
    // Listed before its first step, so that StopAll also reaches it if that step deactivates the
    // host.
    Running().push_back(state);
    state->Resume();
    return RoutineHandle(state);
}

void Routines::StopAll(const Component& host) {
    for (const auto& state : Running()) {
        if (state->host == &host) state->ended = true;
    }
}

void Routines::ResumeDue() {
    ResumeIf([](const RoutineState& state) { return state.IsDue(); });
}

void Routines::ResumeAtEndOfFrame() {
    // Each routine is visited once per pass, so one that waits for the end of the frame again
    // resumes in the next pass.
    ResumeIf([](const RoutineState& state) { return state.wait == Wait::EndOfFrame; });
}

void Routines::Sweep() {
    // A routine that is still executing is left for a later sweep, since freeing it would destroy
    // the frame it runs in.
    std::erase_if(Running(), [](const auto& state) { return state->ended && !state->executing; });
}

}  // namespace tandril
