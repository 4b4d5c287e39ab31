#pragma once

#include <optional>

#include "Engine/Core/Scheduler.h"
#include "Engine/Core/Service.h"

// Waiting is written as coroutines, which start at once and run on the main thread:
//
//     Task<T>   an asynchronous step. It goes on until its owner is destroyed.
//     Routine   a waiting routine. It also stops when its owner's object is deactivated.
//
// The owner is the Object whose member function it is, or that a free function takes first. Nobody has to keep or await
// the result; an error that nobody awaits is logged. Take parameters by value: a coroutine outlives its call.

namespace Detail {

template <class T>
struct StepWithResult : Step {
    std::optional<T> result;
};
template <>
struct StepWithResult<void> : Step {};

template <class T>
struct Returning {
    std::shared_ptr<StepWithResult<T>> step = std::make_shared<StepWithResult<T>>();
    void return_value(T value) { step->result = std::move(value); }
};
template <>
struct Returning<void> {
    std::shared_ptr<StepWithResult<void>> step = std::make_shared<StepWithResult<void>>();
    void return_void() {}
};

template <class Handle, class T, bool EndsOnDeactivation>
struct Promise : Returning<T> {
    Promise() = default;
    template <std::derived_from<Object> Owner>
    explicit Promise(Owner& owner, const auto&...) {
        auto* object = const_cast<Object*>(static_cast<const Object*>(&owner));
        this->step->owned = true;
        this->step->owner = object;
        this->step->scope = EndsOnDeactivation ? object->RoutineScope() : object;
    }

    Handle get_return_object() {
        this->step->coroutine = std::coroutine_handle<Promise>::from_promise(*this);
        Service<Scheduler>().Adopt(this->step);
        return Handle(this->step);
    }
    std::suspend_never initial_suspend() { return {}; }
    void unhandled_exception() { this->step->error = std::current_exception(); }
    std::suspend_never final_suspend() noexcept {
        this->step->coroutine = nullptr;
        this->step->Finish();
        return {};
    }
};

} // namespace Detail

// Any number of steps may await it; awaiting a finished one goes on at once. A default one counts as finished.
template <class T = void>
class Task {
public:
    using promise_type = Detail::Promise<Task, T, false>;

    Task() = default;
    explicit Task(std::shared_ptr<Detail::StepWithResult<T>> step) : step(std::move(step)) {}

    bool IsRunning() const { return step && !step->done && !step->ShouldStop(); }
    void Stop() {
        if (step)
            std::shared_ptr(step)->Stop();
    }

    bool await_ready() const { return !step || step->done; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiter) const {
        waiter.promise().step->suspended = true;
        step->waiters.push_back(waiter.promise().step);
    }
    T await_resume() const {
        if (step && step->error) {
            step->errorSeen = true;
            std::rethrow_exception(step->error);
        }
        if constexpr (!std::is_void_v<T>)
            return step ? step->result.value() : T{};
    }

protected:
    std::shared_ptr<Detail::StepWithResult<T>> step;
};

class Routine : public Task<> {
public:
    using promise_type = Detail::Promise<Routine, void, true>;
    using Task::Task;
};

// Something to await that finishes when it is fired.
class Signal : public Task<> {
public:
    Signal() : Task(std::make_shared<Detail::StepWithResult<void>>()) {}

    void Fire() { std::shared_ptr(step)->Finish(); }
};

struct [[nodiscard]] Sleep {
    Scheduler::Wake wake;
    double seconds = 0;

    bool await_ready() const { return false; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> sleeper) const {
        sleeper.promise().step->suspended = true;
        Service<Scheduler>().Sleep(sleeper.promise().step, wake, seconds);
    }
    void await_resume() const {}
};

inline Sleep NextFrame() {
    return {Scheduler::Wake::OnRealTime};
}

// After this frame's destruction and drawing.
inline Sleep EndOfFrame() {
    return {Scheduler::Wake::AtEndOfFrame};
}

// Of game time.
inline Sleep Seconds(float seconds) {
    return {Scheduler::Wake::OnGameTime, seconds};
}

inline Sleep RealSeconds(float seconds) {
    return {Scheduler::Wake::OnRealTime, seconds};
}
