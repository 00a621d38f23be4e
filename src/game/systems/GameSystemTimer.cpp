/*
 * Keeps the running countdowns in one list and drives them from a single routine. Adding a timer
 * starts the loop if it is idle, and removing the last one stops it. Each tick reports the time
 * left, or takes an expired timer off the list and then calls it for the last time.
 */
#include "game/systems/GameSystemTimer.h"

#include "engine/base/Log.h"

#include <ranges>

void GameSystemTimer::Initialize()
{
    Log::Debug("[GameSystemTimer] Initialize Timer");
}

void GameSystemTimer::Release()
{
    m_loop.Stop();
    m_listTimer.clear();
}

GameTimer* GameSystemTimer::Find(std::type_index type, int index) const
{
    for (const auto& timer : m_listTimer)
        if (timer->m_type == type && timer->m_index == index)
            return timer.get();
    return nullptr;
}

const GameTimer* GameSystemTimer::GetTimer(int id) const
{
    const auto timer = std::ranges::find(m_listTimer, id, &GameTimer::m_id);
    return timer == m_listTimer.end() ? nullptr : timer->get();
}

int GameSystemTimer::AddTimer(GameTimer timer)
{
    if (GameTimer* running = Find(timer.m_type, timer.m_index)) {
        running->m_timeStamp = timer.m_timeStamp;
        return running->m_id;
    }
    // Ids count up and are not reused after a removal, so a stale id does not reach a newer timer.
    timer.m_id = m_nextId++;
    m_listTimer.push_back(std::make_shared<GameTimer>(std::move(timer)));
    if (!m_loop.IsRunning())
        ReplaceRoutine(m_loop, MainLoop());
    return m_listTimer.back()->m_id;
}

void GameSystemTimer::RemoveTimer(int id)
{
    std::erase_if(m_listTimer, [id](const auto& timer) { return timer->m_id == id; });
    if (m_listTimer.empty())
        m_loop.Stop();
}

Routine GameSystemTimer::MainLoop()
{
    constexpr double TickSeconds = 0.1;
    // Puts the first tick after AddTimer has returned, so the caller has its id before a callback
    // can arrive.
    co_await NextFrame();
    for (;;) {
        Tick();
        co_await RealSeconds(TickSeconds);
    }
}

void GameSystemTimer::Tick()
{
    const DateTime now = DateTime::Now();
    // Callbacks may add or remove timers, which would upset a walk over the list itself. The
    // copied shared pointers also keep a timer alive while its own callback runs.
    const auto snapshot = m_listTimer;
    for (const auto& timer : std::views::reverse(snapshot)) {
        // A timer removed by an earlier callback of this tick is still in the snapshot and must
        // not be called.
        if (!GetTimer(timer->m_id))
            continue;
        if (const TimeSpan remaining = timer->m_timeStamp - now; remaining > TimeSpan{}) {
            // The first report carries Start, the later ones TimeIn.
            timer->EventOnTime(timer->m_index, std::exchange(timer->m_timeState, TimerState::TimeIn), remaining);
            continue;
        }
        // Removed before its callbacks, so that one of them can create a timer with the same key.
        // Otherwise AddTimer would find the expired one and merely move its end.
        RemoveTimer(timer->m_id);
        timer->m_timeState = TimerState::TimeOut;
        timer->EventOnTime(timer->m_index, TimerState::TimeOut, {});
        timer->EventEndTime(timer->m_index, {});
    }
}
