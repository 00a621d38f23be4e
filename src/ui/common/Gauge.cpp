/*
 * Sizes a bar's fill by a share from 0 to 1 and can label it with a count. SetProgress and ShowBar
 * both go through SetValue.
 */
#include "ui/common/Gauge.h"

#include "engine/base/Format.h"
#include "engine/scene/Attributes.h"

REGISTER_COMPONENT(Gauge);

namespace {
/// The fill's two round ends need this much room.
constexpr float LeastWidth = 26;
} // namespace

void Gauge::Configure(const Attributes& attributes)
{
    attributes.Read("value", m_value);
}

void Gauge::SetValue(float share)
{
    // The comparison also turns a NaN into 0.
    m_value = share > 0 ? Clamp01(share) : 0;
    m_fill->SetActive(m_isBarShown && m_value > 0);
    m_fill->SetAnchors({0, 0}, {m_value, 1});
    // The extra width shrinks as the share grows. On a track 200 wide, a share of 0.1 gives 20 +
    // 23.4 = 43.4, and a full bar gets exactly 200.
    m_fill->SetSizeDelta({LeastWidth * (1 - m_value), 0});
}

void Gauge::ShowBar(bool shown)
{
    m_isBarShown = shown;
    if (Image* track = GetNode()->GetComponent<Image>())
        track->SetEnabled(shown);
    // Applies the same value again, since the fill's visibility depends on the flag set above.
    SetValue(m_value);
}

void Gauge::SetProgress(std::int64_t count, std::int64_t target)
{
    // A target of zero or less counts as reached, which also avoids dividing by zero.
    SetValue(target > 0 ? static_cast<float>(count) / static_cast<float>(target) : 1);
    SetLabel(Format("{0}/{1}", std::min(count, target), target));
}
