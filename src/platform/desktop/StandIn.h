#pragma once

#include "engine/base/NamedEnum.h"
#include "engine/base/Signal.h"

/// How a stand-in answers. The names are those that scripted games use.
NAMED_ENUM(StandInMode, ok, fail, silent, late);

/// Calls back on a later frame, once this much real time has passed. What is still waiting ends with the engine.
void CallLater(Callback<> callback, double realSeconds = 0);

/// The base of what stands in for an outside service on the desktop.
class StandIn : public Tracked {
public:
    static constexpr double LateSeconds = 12;

    StandInMode GetMode() const { return m_mode; }
    void SetMode(StandInMode mode) { m_mode = mode; }

protected:
    /// Calls back with whether the request is to succeed: on the next frame, late, or never.
    void Answer(Callback<bool> answer) const;

private:
    StandInMode m_mode = StandInMode::ok;
};
