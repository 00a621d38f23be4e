#include "ui/common/Countdown.h"

#include "engine/scene/Attributes.h"
#include "engine/text/Text.h"
#include "ui/common/Durations.h"

REGISTER_COMPONENT(Countdown);

void Countdown::Configure(const Attributes& attributes)
{
    attributes.ReadChoice("clock", m_isShort, {{"short", true}, {"long", false}});
}

void Countdown::Start(DateTime end, Callback<> onEnd)
{
    m_end = end;
    m_onEnd = std::move(onEnd);
    Show(end - DateTime::Now());
}

void Countdown::Show(TimeSpan remaining)
{
    if (auto* label = GetNode()->GetComponentInChildren<Text>())
        label->SetText(m_isShort ? FormatShortClock(remaining) : FormatClock(remaining));
}

void Countdown::OnUpdate()
{
    if (!m_end)
        return;
    const TimeSpan remaining = *m_end - DateTime::Now();
    Show(remaining);
    if (remaining <= TimeSpan()) {
        Stop();
        std::exchange(m_onEnd, {})();
    }
}
