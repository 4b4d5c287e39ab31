/*
 * Drives coroutines from wait to wait. The scheduler holds adopted steps until they are done and
 * sleepers until they are due; each round resumes the due ones and then sweeps. A step that
 * finishes or is stopped resumes its waiters at once, within the same call.
 */
#include "Engine/Core/Scheduler.h"

#include "Engine/Core/Time.h"

namespace {

double Now(Scheduler::Wake wake) {
    return wake == Scheduler::Wake::OnRealTime ? Time::RealElapsed() : Time::Elapsed();
}

} // namespace

// Only now is it certain that nobody will await the error.
Step::~Step() {
    if (!error || errorSeen)
        return;
    try {
        std::rethrow_exception(error);
    } catch (const TaskStopped&) {
        // A stop is not a failure, so it is not reported.
        return;
    } catch (const std::exception& unhandled) {
        ReportError(owner, unhandled);
    }
}

void Step::Resume() {
    if (done)
        return;
    if (ShouldStop())
        return Stop();
    // Cleared first, so that a Stop from inside the running coroutine only leaves a request
    // instead of destroying the frame it runs in.
    suspended = false;
    coroutine.resume();
}

void Step::Stop() {
    stopRequested = true;
    if (done || !suspended)
        return;
    // The state is settled before the frame is destroyed, so destructors in it that reach this
    // step again find it done.
    error = std::make_exception_ptr(TaskStopped());
    done = true;
    std::exchange(coroutine, nullptr).destroy();
    Finish();
}

void Step::Finish() {
    done = true;
    for (const auto& waiter : std::exchange(waiters, {}))
        waiter->Resume();
}

void Scheduler::Adopt(std::shared_ptr<Step> step) {
    steps.push_back(std::move(step));
}

void Scheduler::Sleep(std::shared_ptr<Step> step, Wake wake, double seconds) {
    sleepers.push_back({std::move(step), wake, Now(wake) + seconds, Time::FrameCount()});
}

void Scheduler::ResumeDue(bool endOfFrame) {
    const auto isDue = [&](const Sleeper& sleeper) {
        if (sleeper.wake == Wake::AtEndOfFrame)
            return endOfFrame;
        // A sleep of 0 seconds begun in frame 10 is due in frame 11 at the earliest.
        return !endOfFrame && sleeper.frame < Time::FrameCount() && Now(sleeper.wake) >= sleeper.deadline;
    };
    // By index: those that are resumed add sleepers, which wait for the next round.
    for (std::size_t i = 0, count = sleepers.size(); i < count; ++i)
        if (isDue(sleepers[i]))
            std::exchange(sleepers[i].step, nullptr)->Resume();
    // A null step marks a sleeper resumed above; steps that ended while asleep go too.
    std::erase_if(sleepers, [](const Sleeper& sleeper) { return !sleeper.step || sleeper.step->done; });
    Sweep();
}

void Scheduler::Sweep() {
    // Stopping a step resumes its waiters, which may adopt more steps and move the vector, hence
    // the index and the copied pointer.
    for (std::size_t i = 0; i < steps.size(); ++i)
        if (steps[i]->ShouldStop())
            std::shared_ptr(steps[i])->Stop();
    std::erase_if(steps, [](const auto& step) { return step->done; });
}

void Scheduler::StopAll() {
    // All are marked before any is stopped, so that a waiter resumed by another's end stops too
    // instead of running on.
    for (const auto& step : steps)
        step->stopRequested = true;
    Sweep();
    sleepers.clear();
}
