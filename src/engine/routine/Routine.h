#pragma once

#include <coroutine>
#include <memory>
#include <utility>

struct RunningRoutine;

/// What a routine can wait for. Every wait lasts at least until the next frame.
struct Wait {
    enum class Kind { Frame, GameSeconds, RealSeconds };
    Kind kind = Kind::Frame;
    double seconds = 0;
};

inline Wait NextFrame()
{
    return {};
}

/// Follows the time scale.
inline Wait Seconds(double seconds)
{
    return {Wait::Kind::GameSeconds, seconds};
}

inline Wait RealSeconds(double seconds)
{
    return {Wait::Kind::RealSeconds, seconds};
}

/// A sequence that unfolds over time. It does nothing until a component starts it or another routine awaits it.
/// It takes its arguments by value and is never a capturing lambda: both would be gone after the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }
        std::suspend_always await_transform(Wait wait);
        std::suspend_always await_transform(Routine&& nested);

        RunningRoutine* running = nullptr;
    };

    Routine(Routine&& other) noexcept : m_frame(std::exchange(other.m_frame, {})) {}
    Routine& operator=(Routine&& other) noexcept
    {
        std::swap(m_frame, other.m_frame);
        return *this;
    }
    ~Routine()
    {
        if (m_frame)
            m_frame.destroy();
    }
    /// Where its frame lies, only to ask for its memory ahead.
    const void* Address() const { return m_frame.address(); }

private:
    friend struct RunningRoutine;
    explicit Routine(std::coroutine_handle<promise_type> frame) : m_frame(frame) {}

    std::coroutine_handle<promise_type> m_frame;
};

/// Names a routine that was started. Dropping the handle leaves the routine running.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RunningRoutine> running) : m_running(std::move(running)) {}

    bool IsRunning() const;
    /// Harmless on a finished routine. One that stops itself runs on to its next wait.
    void Stop();

private:
    std::weak_ptr<RunningRoutine> m_running;
};
