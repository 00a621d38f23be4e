#include "engine/routine/Scheduler.h"

#include "engine/Engine.h"
#include "engine/base/Time.h"
#include "engine/scene/World.h"

void RunningRoutine::Push(Routine routine)
{
    routine.m_frame.promise().running = this;
    stack.push_back(std::move(routine));
}

void RunningRoutine::Resume()
{
    const auto self = shared_from_this();
    isExecuting = true;
    isWaiting = false;
    while (!isWaiting && !stack.empty()) {
        const auto frame = stack.back().m_frame;
        frame.resume();
        if (frame.done())
            stack.pop_back();
    }
    isExecuting = false;

    if (isOver || stack.empty())
        Stop();
    else
        Engine::Get().GetWorld().Routines().Schedule(self, wait);
}

void RunningRoutine::Stop()
{
    isOver = true;
    while (!isExecuting && !stack.empty())
        stack.pop_back();
}

void Scheduler::Schedule(std::shared_ptr<RunningRoutine> routine, const Wait& wait)
{
    // "Not above zero" also catches a wait that is not a number, which would disorder the heap.
    if (wait.kind == Wait::Kind::Frame || !(wait.seconds > 0))
        m_nextFrame.push_back(routine);
    else if (wait.kind == Wait::Kind::GameSeconds)
        m_gameSleepers.push({Time::GameTime() + wait.seconds, m_sequence++, routine});
    else
        m_realSleepers.push({Time::RealTime() + wait.seconds, m_sequence++, routine});
}

void Scheduler::CollectDue()
{
    m_due.clear();
    m_due.swap(m_nextFrame);
    Wake(m_gameSleepers, Time::GameTime());
    Wake(m_realSleepers, Time::RealTime());
}

void Scheduler::Wake(Sleepers& sleepers, double now)
{
    // Sixty steps of 1/60 s must count as a second, whichever way they were rounded.
    constexpr double Tolerance = 1e-5;
    while (!sleepers.empty() && sleepers.top().due <= now + Tolerance) {
        m_due.push_back(sleepers.top().routine);
        sleepers.pop();
    }
}

void Scheduler::ResumeDue()
{
    for (const auto& due : m_due)
        if (const auto routine = due.lock(); routine && !routine->isOver)
            routine->Resume();
}
