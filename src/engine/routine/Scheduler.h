#pragma once

#include "engine/routine/Routine.h"

#include <cstdint>
#include <memory>
#include <queue>
#include <vector>

/// A started routine, with the routines that it is waiting for stacked on top of it.
struct RunningRoutine : std::enable_shared_from_this<RunningRoutine> {
    void Push(Routine routine);
    /// Runs up to the next wait, and hands itself to the scheduler for it.
    void Resume();
    void Stop();

    std::vector<Routine> stack;
    Wait wait;
    bool isWaiting = false;
    bool isExecuting = false;
    bool isOver = false;
};

/// Wakes routines when their wait ends. Sleepers lie in heaps, so they cost nothing until they are due.
class Scheduler {
public:
    void Schedule(std::shared_ptr<RunningRoutine> routine, const Wait& wait);
    /// Called first in a frame, so that a wait begun during the frame cannot end in it.
    void CollectDue();
    void ResumeDue();

private:
    struct Sleeper {
        double due;
        std::uint64_t sequence;
        std::weak_ptr<RunningRoutine> routine;

        bool operator>(const Sleeper& other) const
        {
            return due != other.due ? due > other.due : sequence > other.sequence;
        }
    };
    using Sleepers = std::priority_queue<Sleeper, std::vector<Sleeper>, std::greater<>>;

    void Wake(Sleepers& sleepers, double now);

    /// A routine to resume, and where it lies, only to ask for its memory ahead: it may be gone by then.
    struct Due {
        std::weak_ptr<RunningRoutine> routine;
        const void* address;
    };
    std::vector<Due> m_nextFrame, m_due;
    Sleepers m_gameSleepers, m_realSleepers;
    std::uint64_t m_sequence = 0;
};
