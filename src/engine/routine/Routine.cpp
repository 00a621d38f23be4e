/*
 * Passes a routine's waits and nested routines to the RunningRoutine that drives it, which handles
 * watch through a weak pointer.
 */
#include "engine/routine/Routine.h"

#include "engine/routine/Scheduler.h"

std::suspend_always Routine::promise_type::await_transform(Wait wait)
{
    running->wait = wait;
    running->isWaiting = true;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(Routine&& nested)
{
    running->Push(std::move(nested));
    return {};
}

bool RoutineHandle::IsRunning() const
{
    const auto running = m_running.lock();
    return running && !running->isOver;
}

void RoutineHandle::Stop()
{
    // The handle is emptied first, so stopping again does nothing.
    if (const auto running = std::exchange(m_running, {}).lock())
        running->Stop();
}
