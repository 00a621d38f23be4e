#pragma once

#include "engine/base/DateTime.h"
#include "engine/scene/Component.h"

#include <optional>

/// Makes its label count down to a time of the device's clock. `clock="short"` leaves the hours out, and
/// `clock="fitting"` does so under an hour.
class Countdown : public Component {
public:
    /// `onEnd` runs once, in the first frame in which the label is active and the time is up.
    void Start(DateTime end, Callback<> onEnd = {});
    /// The label keeps what it shows.
    void Stop() { m_end.reset(); }
    /// For a time that something else keeps, such as a timer's ticks.
    void Show(TimeSpan remaining);

    void Configure(const Attributes& attributes) override;

private:
    enum class Clock { Long, Short, Fitting };

    void OnUpdate() override;

    std::optional<DateTime> m_end;
    Callback<> m_onEnd;
    Clock m_clock = Clock::Long;
};
