#pragma once

#include <memory>
#include <vector>

#include "engine/core/clock.h"
#include "engine/scene/routine.h"

namespace Tarnwick {

class Component;

/// One started routine, with the routines that it is awaiting stacked on top of it.
class Task : public Referable, public Recycled {
public:
    Task(Component& startedBy, Routine routine, const Clock& worldClock);

    bool IsOver() const { return !owner; }

    /// Ends the routine. If it is running just now, it goes on to its next wait and no further.
    void Stop();

private:
    friend class Scheduler;
    friend class Routine;
    friend class RoutineHandle;
    friend struct Wait;

    void Resume();
    void Call(Routine::Frame callee);
    void Suspend(Wait next);
    bool IsDue() const;

    const Clock& clock;
    Routine root;
    Routine::Frame innermost;
    Component* owner;
    Task* nextOfOwner;

    Wait::For waitingFor = Wait::For::Frame;
    bool isWaiting = false;
    std::int64_t waitingSince = 0;
    double wakeTime = 0;
    Ref<Task> awaited;
    Ref<Task> awaiter;
};

/// Resumes routines in the order in which they were started, save that waits which end in the same frame
/// end in the order of their ending.
class Scheduler {
public:
    explicit Scheduler(const Clock& worldClock) : clock(worldClock) {}

    RoutineHandle Start(Component& owner, Routine routine);

    /// Resumes those that wait for a frame, a time or another routine, and are due.
    void ResumeDue();
    void ResumeWaitingFor(Wait::For moment);

    /// Frees the routines that are over. None may be running.
    void Sweep();

private:
    const Clock& clock;
    std::vector<std::unique_ptr<Task>> tasks;
    // Kept from frame to frame, so that a frame allocates nothing.
    std::vector<Task*> due;
    std::vector<Task*> timed;
    std::vector<std::size_t> slots;
};

}  // namespace Tarnwick
