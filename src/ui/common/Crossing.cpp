/*
 * Moves nodes sideways across a span, either in an endless loop or in single crossings that are
 * drawn anew each time. For a Crossing, Cross places the node and starts the tween, and OnCrossed
 * starts the next one while repeating is on. The flag m_isCrossing keeps a second crossing from
 * starting over the first.
 */
#include "ui/common/Crossing.h"

#include "engine/animation/Tween.h"
#include "engine/base/Random.h"
#include "engine/scene/Attributes.h"
#include "engine/scene/Node.h"

REGISTER_COMPONENT(Drifting);
REGISTER_COMPONENT(Crossing);

namespace {

// With a reach of 800, a share of 0.2 to 0.8 starts the node between x = -480 and 480.
constexpr Vec2 MidwayShares{0.2f, 0.8f};

float DrawFrom(Vec2 range)
{
    return Random::Range(range.x, range.y);
}

} // namespace

void Drifting::Configure(const Attributes& attributes)
{
    attributes.Read("reach", m_reach);
    attributes.Read("seconds", m_seconds);
}

void Drifting::OnEnable()
{
    GetNode()->SetLocalPosition(Vec2{-m_reach, GetNode()->GetLocalPosition().y});
    Tween::LocalMoveX(GetNode(), m_reach, DrawFrom(m_seconds)).SetEase(Ease::Linear).SetLoops(Tween::Forever);
}

void Crossing::Configure(const Attributes& attributes)
{
    attributes.Read("reach", m_reach);
    attributes.Read("heights", m_heights);
    attributes.Read("seconds", m_seconds);
    attributes.Read("speeds", m_speeds);
    attributes.Read("rest", m_rest);
    attributes.Read("midway", m_startsMidway);
    attributes.Read("autoplay", m_isRepeating);
}

void Crossing::OnEnable()
{
    // Enabling the node again during a crossing must not move it back to the edge.
    if (m_isCrossing)
        return;
    GetNode()->SetLocalPosition(Vec2{m_reach, 0});
    if (m_isRepeating)
        Cross(m_startsMidway ? DrawFrom(MidwayShares) : 0, 0);
}

void Crossing::SetRepeating(bool isRepeating)
{
    m_isRepeating = isRepeating;
    if (m_isRepeating && !m_isCrossing)
        Cross(0, 0);
}

void Crossing::Cross(float startShare, float delay)
{
    const bool isLeftward = Random::Range(0, 2) == 1;
    const float end = isLeftward ? -m_reach : m_reach;
    // The picture faces left, so a rightward crossing mirrors it.
    GetNode()->SetScale({isLeftward ? 1 : -1, 1});
    // The start is the side opposite the end. Leftward with a reach of 800, a share of 0.25 gives
    // x = 400.
    GetNode()->SetLocalPosition(Vec2{std::lerp(-end, end, startShare), DrawFrom(m_heights)});

    // A time range with no upper end above zero means that speed decides: 2 * 800 / 200 = 8
    // seconds for a full crossing. A start share of 0.25 leaves 6 of them.
    const float seconds = m_seconds.y > 0 ? DrawFrom(m_seconds) : 2 * m_reach / DrawFrom(m_speeds);
    // Set during the delay too, so SetRepeating does not start another crossing while the node
    // rests at the edge.
    m_isCrossing = true;
    Tween::LocalMoveX(GetNode(), end, seconds * (1 - startShare))
        .SetEase(Ease::Linear)
        .SetDelay(delay)
        .OnComplete({this, &Crossing::OnCrossed});
}

void Crossing::OnCrossed()
{
    m_isCrossing = false;
    if (m_isRepeating)
        Cross(0, DrawFrom(m_rest));
}
