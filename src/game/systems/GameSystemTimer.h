#pragma once

#include "engine/base/DateTime.h"
#include "game/Game.h"
#include "game/systems/BaseGameSystem.h"
#include "game/systems/NoticeEnums.h"

#include <memory>
#include <typeindex>
#include <vector>

/// A countdown to a time of the device's clock. Its callbacks are told the number of its key.
struct GameTimer {
    using OnTime = Callback<int, TimerState, TimeSpan>;
    using OnEnd = Callback<int, TimeSpan>;

    std::type_index m_type;
    int m_index = 0;
    int m_id = 0;
    DateTime m_timeStamp;
    /// On every tick, with the time left, and at the end.
    OnTime EventOnTime;
    OnEnd EventEndTime;
    TimerState m_timeState = TimerState::Start;
};

/// Ticks the scene's countdowns ten times a second of real time. Each is keyed by a value of any enumeration.
class GameSystemTimer : public BaseGameSystem {
public:
    enum class TIMER_TYPE { CREATE_PRODUCT, ADS_RANDOMBOOST };

    void Initialize() override;
    void Release() override;

    /// Returns the timer's id. For a key that is running, only the end moves: it keeps its callbacks.
    template <class Key>
    int CreateTimer(Key key, DateTime endTime, GameTimer::OnTime onTime, GameTimer::OnEnd onComplete)
    {
        return AddTimer({typeid(Key), static_cast<int>(key), 0, endTime, std::move(onTime), std::move(onComplete)});
    }
    /// Null when there is none.
    template <class Key>
    const GameTimer* GetTimer(Key key) const
    {
        return Find(typeid(Key), static_cast<int>(key));
    }
    const GameTimer* GetTimer(int id) const;
    /// Calls no callback. Also safe from inside another timer's.
    template <class Key>
    void RemoveTimer(Key key)
    {
        if (const GameTimer* timer = GetTimer(key))
            RemoveTimer(timer->m_id);
    }
    void RemoveTimer(int id);

private:
    GameTimer* Find(std::type_index type, int index) const;
    int AddTimer(GameTimer timer);
    Routine MainLoop();
    void Tick();

    std::vector<std::shared_ptr<GameTimer>> m_listTimer;
    int m_nextId = 0;
    RoutineHandle m_loop;
};
