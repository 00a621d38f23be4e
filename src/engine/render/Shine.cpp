/*
 * Turns elapsed real time into a shine position from 0 to 1 for an image looked up on enabling,
 * and sets it back to 0 on disabling.
 */
#include "engine/render/Shine.h"

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/render/Image.h"
#include "engine/scene/Attributes.h"

#include <cmath>

REGISTER_COMPONENT(Shine);

void Shine::Configure(const Attributes& attributes)
{
    attributes.Read("shineSeconds", m_sweepSeconds);
    attributes.Read("shinePause", m_pauseSeconds);
}

void Shine::OnEnable()
{
    m_startTime = Time::RealTime();
    m_image = GetNode()->GetComponentInChildren<Image>();
    if (!m_image)
        Log::Error("{}: a Shine needs an Image on its node or below it", GetNode()->GetPath());
}

void Shine::OnUpdate()
{
    // With the default 0.7 s sweep and 1.6 s pause, 0.35 s into a round gives 0.5; from 0.7 s on
    // the clamp holds 1 until the round ends at 2.3 s.
    const double intoRound = std::fmod(Time::RealTime() - m_startTime, m_sweepSeconds + m_pauseSeconds);
    // A greyed button should not ask to be pressed.
    if (m_image)
        m_image->SetShine(m_image->IsGrey() ? 0 : Clamp01(static_cast<float>(intoRound / m_sweepSeconds)));
}

void Shine::OnDisable()
{
    if (m_image)
        m_image->SetShine(0);
}
