#include "platform/desktop/StandIn.h"

#include "engine/Engine.h"
#include "engine/base/Time.h"

#include <utility>

namespace {

class WaitingCalls : public Ticker {
public:
    void Add(Callback<> callback, double seconds)
    {
        m_calls.push_back({std::move(callback), Time::FrameCount(), Time::RealTime() + seconds});
    }

    void Tick() override
    {
        // Emptying m_calls before the walk lets a callback use CallLater: the new call joins the
        // fresh list, not the one being walked.
        for (Call& call : std::exchange(m_calls, {})) {
            // With a delay of 0 the due time has already come, so the frame comparison alone makes
            // the call wait.
            if (Time::FrameCount() > call.frame && Time::RealTime() >= call.dueTime)
                call.callback();
            else
                m_calls.push_back(std::move(call));
        }
    }

private:
    struct Call {
        Callback<> callback;
        std::int64_t frame;
        double dueTime;
    };

    std::vector<Call> m_calls;
};

} // namespace

void CallLater(Callback<> callback, double realSeconds)
{
    Engine::Service<WaitingCalls>().Add(std::move(callback), realSeconds);
}

void StandIn::Answer(Callback<bool> answer) const
{
    if (m_mode == StandInMode::silent)
        return;
    const bool isSuccess = m_mode != StandInMode::fail;
    CallLater({this, [answer, isSuccess] { answer(isSuccess); }}, m_mode == StandInMode::late ? LateSeconds : 0);
}
