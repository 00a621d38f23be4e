/*
 * Smooths the frame time, turns it into a frame rate and shows it with the extremes and mean since
 * the last reset. Each update adds a sample and then lays out the line again, so it follows a
 * change of screen size.
 */
#include "devtools/FPSChecker.h"

#include "engine/base/Format.h"
#include "engine/base/Time.h"
#include "engine/scene/Attributes.h"

#include <algorithm>
#include <cmath>

REGISTER_COMPONENT(FPSChecker);

void FPSChecker::Configure(const Attributes& attributes)
{
    attributes.Read("fontDivisor", m_fontSize);
    if (m_fontSize <= 0)
        m_fontSize = DefaultFontDivisor;
}

void FPSChecker::OnUpdate()
{
    constexpr float Smoothing = 0.1f;
    // Covers a tenth of the gap each frame: from 0.020, a frame of 0.030 gives 0.021.
    m_deltaTime += (Time::UnscaledDeltaTime() - m_deltaTime) * Smoothing;
    if (m_deltaTime <= 0)
        return;

    const float fps = 1 / m_deltaTime;
    m_samples.sum += fps;
    m_samples.count += 1;
    m_samples.min = std::min(m_samples.min, fps);
    m_samples.max = std::max(m_samples.max, fps);
    m_text->SetText(Format("{0:0.00}fps / {1:0.0}ms, min : {2:.0}, max : {3:.0}, ave : {4:.0}", fps, m_deltaTime * 1000,
                           m_samples.min, m_samples.max, m_samples.sum / m_samples.count));
    Arrange();
}

void FPSChecker::Arrange()
{
    constexpr float PortraitAspect = 0.5625f;
    const Vec2 screen = GetNode()->GetSize();
    const float line = std::floor(screen.y / 50);
    // Screens narrower than 9:16 get a smaller offset: 1080 by 2400 gives 0.8 * 240 = 192.
    const float top = std::min(1.0f, screen.x / screen.y / PortraitAspect) * std::floor(screen.y / 10);

    m_text->SetFontSize(std::floor(2 * screen.y / static_cast<float>(m_fontSize)));
    m_line->SetAnchoredPosition({0, -top});
    m_line->SetSize({screen.x, line});
    m_buttonReset->GetNode()->SetAnchoredPosition({0, -top - line});
    m_buttonReset->GetNode()->SetSize({screen.x / 10, line});
}
