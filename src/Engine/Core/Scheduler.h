#pragma once

#include <coroutine>
#include <cstdint>
#include <memory>
#include <vector>

#include "Engine/Core/Object.h"

// Thrown into a step that awaits one which was stopped. Left unhandled, it ends that step too, without a log line.
struct TaskStopped : std::runtime_error {
    TaskStopped() : std::runtime_error("the awaited step was stopped") {}
};

// One running or finished asynchronous step. Task, Routine and Signal are its public faces.
struct Step {
    Step() = default;
    Step(const Step&) = delete;
    ~Step();

    // Goes on with it unless it has ended or outlived its owner.
    void Resume();
    // Ends it where it waits; if it is running, at its next wait.
    void Stop();
    // Marks it done and resumes its waiters in the order they began.
    void Finish();
    bool ShouldStop() const { return stopRequested || (owned && (!owner || !scope)); }

    std::coroutine_handle<> coroutine;
    Ref<Object> owner;
    Ref<Tracked> scope;
    bool owned = false;
    bool suspended = false;
    bool stopRequested = false;
    bool done = false;
    std::exception_ptr error;
    bool errorSeen = false;
    std::vector<std::shared_ptr<Step>> waiters;
};

// Keeps the unfinished steps alive and resumes those that wait for time or frames.
class Scheduler {
public:
    enum class Wake { OnGameTime, OnRealTime, AtEndOfFrame };

    ~Scheduler() { StopAll(); }

    void Adopt(std::shared_ptr<Step> step);
    // A timed wait never ends in the frame it began in.
    void Sleep(std::shared_ptr<Step> step, Wake wake, double seconds);

    void ResumeTimed() { ResumeDue(false); }
    void ResumeAtEndOfFrame() { ResumeDue(true); }

    // Ends the steps whose owner is gone, and forgets the finished ones.
    void Sweep();
    void StopAll();

    std::size_t StepCount() const { return steps.size(); }

private:
    struct Sleeper {
        std::shared_ptr<Step> step;
        Wake wake;
        double deadline;
        std::int64_t frame;
    };

    void ResumeDue(bool endOfFrame);

    std::vector<std::shared_ptr<Step>> steps;
    std::vector<Sleeper> sleepers;
};
