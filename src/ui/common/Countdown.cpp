/*
 * Writes the time left until a set end into a label each frame, and runs a callback once when it
 * is reached. Start sets the end, OnUpdate compares it with the device's clock, and Show formats
 * the rest.
 */
#include "ui/common/Countdown.h"

#include "engine/scene/Attributes.h"
#include "engine/text/Text.h"
#include "ui/common/Durations.h"

REGISTER_COMPONENT(Countdown);

void Countdown::Configure(const Attributes& attributes)
{
    attributes.ReadChoice("clock", m_clock,
                          {{"long", Clock::Long}, {"short", Clock::Short}, {"fitting", Clock::Fitting}});
}

void Countdown::Start(DateTime end, Callback<> onEnd)
{
    m_end = end;
    m_onEnd = std::move(onEnd);
    // Shown at once, so the label does not keep an old text until the next update.
    Show(end - DateTime::Now());
}

void Countdown::Show(TimeSpan remaining)
{
    // Without a label nothing is written, but the countdown still runs and ends.
    auto* label = GetNode()->GetComponentInChildren<Text>();
    if (!label)
        return;
    if (m_clock == Clock::Fitting)
        label->SetText(FormatFittingClock(remaining));
    else
        label->SetText(m_clock == Clock::Short ? FormatShortClock(remaining) : FormatClock(remaining));
}

void Countdown::OnUpdate()
{
    if (!m_end)
        return;
    const TimeSpan remaining = *m_end - DateTime::Now();
    Show(remaining);
    if (remaining <= TimeSpan()) {
        // The end and the callback are both cleared before the call, so the callback may itself
        // Start a new countdown.
        Stop();
        std::exchange(m_onEnd, {})();
    }
}
