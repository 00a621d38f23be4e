#include "engine/routine/Scheduler.h"

#include "engine/Engine.h"
#include "engine/base/Prefetch.h"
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
        m_nextFrame.push_back({routine, routine.get()});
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
        const std::weak_ptr<RunningRoutine>& routine = sleepers.top().routine;
        m_due.push_back({routine, routine.lock().get()});
        sleepers.pop();
    }
}

void Scheduler::ResumeDue()
{
    // A resumption waits on memory that lies apart, one load after another: the routine, its stack, and the frame on
    // top of the stack. So the routine is asked for a few places ahead, its stack nearer and that frame nearer still.
    constexpr std::size_t Ahead = 6;
    const auto askForStack = [this](std::size_t index, bool isFrame) {
        if (index >= m_due.size())
            return;
        if (const auto soon = m_due[index].routine.lock(); soon && !soon->stack.empty())
            Prefetch(isFrame ? soon->stack.back().Address() : soon->stack.data(), isFrame ? 2 * CacheLineBytes : 1);
    };
    for (std::size_t index = 0; index < m_due.size(); ++index) {
        if (index + Ahead < m_due.size())
            Prefetch(m_due[index + Ahead].address, sizeof(RunningRoutine));
        askForStack(index + Ahead * 2 / 3, false);
        askForStack(index + Ahead / 3, true);
        if (const auto routine = m_due[index].routine.lock(); routine && !routine->isOver)
            routine->Resume();
    }
}
