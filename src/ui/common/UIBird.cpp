/*
 * Moves a bird in a straight line at constant speed, rests, and starts over for as long as it is
 * enabled. The random variant changes the speed and end points, then leaves the flight to the base
 * class.
 */
#include "ui/common/UIBird.h"

#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/scene/Attributes.h"

REGISTER_COMPONENT(UIBird);
REGISTER_COMPONENT(UIBirdRandomPosition);

void UIBird::Configure(const Attributes& attributes)
{
    attributes.Read("from", m_startPos);
    attributes.Read("to", m_endPos);
    attributes.Read("speed", m_speed);
    attributes.Read("rest", m_moveGap);
}

void UIBird::StartMove()
{
    GetNode()->SetLocalPosition(m_startPos);
    // The picture faces left, so a flight to the right mirrors it.
    m_transRootBird->SetScale({m_endPos.x > m_startPos.x ? -1 : 1, 1});
    ReplaceRoutine(m_flight, Move());
}

Routine UIBird::Move()
{
    // A distance of 400 at speed 200 takes 2 seconds.
    const float duration = glm::distance(m_startPos, m_endPos) / m_speed;
    for (float elapsed = 0; elapsed < duration;) {
        elapsed += Time::DeltaTime();
        GetNode()->SetLocalPosition(Lerp(m_startPos, m_endPos, Clamp01(elapsed / duration)));
        co_await NextFrame();
    }
    co_await Seconds(m_moveGap);
    // StartMove is virtual, so the random bird draws new values here before each flight.
    StartMove();
}

void UIBirdRandomPosition::Configure(const Attributes& attributes)
{
    // The base must read first, because its values serve as the lower bounds and as the defaults
    // for the upper ones. Without a maximum, a range shrinks to a single value.
    UIBird::Configure(attributes);
    m_minSpeed = m_speed;
    m_maxSpeed = attributes.Get("maxSpeed", m_speed);
    m_starts = {m_startPos, attributes.Get("maxFrom", m_startPos)};
    m_ends = {m_endPos, attributes.Get("maxTo", m_endPos)};
    attributes.Read("level", m_isSamePosiY);
}

void UIBirdRandomPosition::StartMove()
{
    m_speed = Random::Range(m_minSpeed, m_maxSpeed);
    m_startPos.x = Random::Range(m_starts.min.x, m_starts.max.x);
    m_startPos.y = Random::Range(m_starts.min.y, m_starts.max.y);
    m_endPos.x = Random::Range(m_ends.min.x, m_ends.max.x);
    // A level flight ends at the height drawn for its start.
    m_endPos.y = m_isSamePosiY ? m_startPos.y : Random::Range(m_ends.min.y, m_ends.max.y);
    UIBird::StartMove();
}
