#include "engine/scene/scheduler.h"

#include <utility>

#include "engine/scene/component.h"

namespace Tarnwick {

void Routine::await_suspend(Frame caller) const {
    caller.promise().task->Call(frame);
}

void Wait::await_suspend(Routine::Frame frame) const {
    frame.promise().task->Suspend(*this);
}

RoutineHandle::RoutineHandle(Task* startedTask) : task(startedTask) {}

bool RoutineHandle::IsRunning() const {
    return task && !task->IsOver();
}

void RoutineHandle::Stop() const {
    if (task) task->Stop();
}

void RoutineHandle::await_suspend(Routine::Frame waiter) const {
    Task& waiting = *waiter.promise().task;
    waiting.Suspend({Wait::For::Task});
    waiting.awaited = task;
    if (task) task->awaiter = &waiting;
}

Task::Task(Component& startedBy, Routine routine, const Clock& worldClock)
    : clock(worldClock),
      root(std::move(routine)),
      innermost(root.frame),
      owner(&startedBy),
      nextOfOwner(std::exchange(startedBy.firstTask, this)) {
    innermost.promise().task = this;
}

void Task::Stop() {
    if (IsOver()) return;
    Task** link = &owner->firstTask;
    while (*link != this) link = &(*link)->nextOfOwner;
    *link = nextOfOwner;
    owner = nullptr;
}

void Task::Call(Routine::Frame callee) {
    callee.promise().task = this;
    callee.promise().caller = innermost;
    innermost = callee;
}

void Task::Suspend(Wait next) {
    isWaiting = true;
    waitingFor = next.what;
    waitingSince = clock.Frame();
    wakeTime = (next.what == Wait::For::RealTime ? clock.RealNow() : clock.Now()) + next.seconds;
    for (auto frame = innermost; frame && !frame.promise().hasWaited; frame = frame.promise().caller) {
        frame.promise().hasWaited = true;
    }
}

bool Task::IsDue() const {
    if (IsOver() || clock.Frame() == waitingSince) return false;
    switch (waitingFor) {
        case Wait::For::Frame:
            return true;
        case Wait::For::GameTime:
            return clock.Now() >= wakeTime;
        case Wait::For::RealTime:
            return clock.RealNow() >= wakeTime;
        case Wait::For::Task:
            return !awaited || awaited->IsOver();
        default:
            return false;
    }
}

void Task::Resume() {
    isWaiting = false;
    awaited = nullptr;
    while (!isWaiting && !IsOver()) {
        innermost.resume();
        if (!innermost.done()) continue;

        const Routine::promise_type& ended = innermost.promise();
        if (!ended.caller) {
            Stop();
            if (awaiter && awaiter->awaited == this) awaiter->Resume();
            return;
        }
        innermost = ended.caller;
        if (!ended.hasWaited) Suspend(NextFrame());
    }
}

RoutineHandle Scheduler::Start(Component& owner, Routine routine) {
    Task* task = tasks.emplace_back(std::make_unique<Task>(owner, std::move(routine), clock)).get();
    task->Resume();
    return RoutineHandle(task);
}

// Both walks go by index and stop at the count that they began with, since routines start routines.

void Scheduler::ResumeDue() {
    due.clear();
    for (std::size_t i = 0, count = tasks.size(); i < count; ++i) {
        if (tasks[i]->IsDue()) due.push_back(tasks[i].get());
    }
    // A long frame can end several waits at once. Those on the same clock wake in the order in which they
    // ended, in the places that their routines hold in the order of starting: a wait of 0.01 s resumes before
    // one of 0.05 s begun earlier, however slow the frame.
    for (const Wait::For clock : {Wait::For::GameTime, Wait::For::RealTime}) {
        slots.clear();
        for (std::size_t i = 0; i < due.size(); ++i) {
            if (due[i]->waitingFor == clock) slots.push_back(i);
        }
        timed.clear();
        for (const std::size_t slot : slots) timed.push_back(due[slot]);
        // Few end in one frame: an insertion sort keeps equal wake times in order and allocates nothing.
        for (std::size_t i = 1; i < timed.size(); ++i) {
            for (std::size_t j = i; j > 0 && timed[j]->wakeTime < timed[j - 1]->wakeTime; --j)
                std::swap(timed[j], timed[j - 1]);
        }
        for (std::size_t i = 0; i < slots.size(); ++i) due[slots[i]] = timed[i];
    }
    for (Task* task : due) {
        if (task->IsDue()) task->Resume();  // one that resumed before may have stopped it
    }
}

void Scheduler::ResumeWaitingFor(Wait::For moment) {
    for (std::size_t i = 0, count = tasks.size(); i < count; ++i) {
        if (tasks[i]->waitingFor == moment) tasks[i]->Resume();
    }
}

void Scheduler::Sweep() {
    std::erase_if(tasks, [](const auto& task) { return task->IsOver(); });
}

}  // namespace Tarnwick
