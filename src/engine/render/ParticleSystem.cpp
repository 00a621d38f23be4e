/*
 * Paints an effect as a function of the time since it last started, with no list of live
 * particles. Restart fixes the start time, the end of emission and a seed. From these Paint works
 * out which births can still be alive, and PaintParticle rebuilds each one from its number and
 * age. The number picks the random draws, so a particle keeps its looks from frame to frame.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/Engine.h"
#include "engine/base/Time.h"
#include "engine/render/Painter.h"
#include "engine/scene/Attributes.h"

#include <cmath>
#include <glm/trigonometric.hpp>

REGISTER_COMPONENT(ParticleSystem);

namespace {

// Shared by the systems through Engine::Service, so that two of them started at the same moment
// still get different seeds.
struct PlayCounter {
    std::uint64_t plays = 0;
};

/// The draws of one particle, which come out the same each time it is painted (SplitMix64).
class Chance {
public:
    // Mixing the seed once scatters neighbouring particle numbers, which differ by 1, to unrelated
    // states.
    explicit Chance(std::uint64_t seed) : m_state(seed) { m_state = Next(); }

    // The top 24 bits divided by 2 to the 24th give a share from 0 up to but not including 1,
    // which a float holds exactly.
    float Between(Vec2 range) { return Lerp(range.x, range.y, static_cast<float>(Next() >> 40) / (1 << 24)); }
    template <class T>
    const T& Among(const std::vector<T>& choices)
    {
        // The list must not be empty, since the remainder is taken by its size; Paint and
        // PaintParticle check that beforehand.
        return choices.at(Next() % choices.size());
    }

private:
    std::uint64_t Next()
    {
        std::uint64_t bits = m_state += 0x9E3779B97F4A7C15;
        bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
        bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
        return bits ^ bits >> 31;
    }

    std::uint64_t m_state;
};

Vec2 Heading(float degrees)
{
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

/// How far a starting speed of 1 (x) and a pull of 1 (y) carry a particle against the drag.
Vec2 Travel(float seconds, float drag)
{
    if (drag <= 0)
        return {seconds, seconds * seconds / 2};
    // expm1 stays precise when drag times seconds is tiny. A drag of 1 over 1 second gives about
    // 0.63 and 0.37, against 1 and 0.5 without drag.
    const float coasted = -std::expm1(-drag * seconds) / drag;
    return {coasted, (seconds - coasted) / drag};
}

float Ramp(float share, float length)
{
    return length > 0 ? Clamp01(share / length) : 1;
}

float Largest(Vec2 range)
{
    return std::max(std::abs(range.x), std::abs(range.y));
}

} // namespace

void ParticleSystem::Play()
{
    for (ParticleSystem* system : GetNode()->GetComponentsInChildren<ParticleSystem>())
        system->Restart();
}

void ParticleSystem::Stop()
{
    // The earlier end wins, so a second Stop cannot lengthen the emission. During the delay
    // Elapsed is negative, and then nothing is born at all.
    for (ParticleSystem* system : GetNode()->GetComponentsInChildren<ParticleSystem>())
        system->m_emissionEnd = std::min(system->m_emissionEnd, system->Elapsed());
}

void ParticleSystem::Clear()
{
    for (ParticleSystem* system : GetNode()->GetComponentsInChildren<ParticleSystem>())
        system->m_hasStarted = false;
}

bool ParticleSystem::IsPlaying() const
{
    // The last birth can come as late as m_emissionEnd and live for the longest lifetime. The
    // delay counts as playing too.
    return m_hasStarted && Elapsed() < m_emissionEnd + Largest(m_lifetime);
}

void ParticleSystem::Configure(const Attributes& attributes)
{
    attributes.Read("sprites", m_sprites);
    attributes.Read("colors", m_colors);
    attributes.Read("burst", m_burst);
    attributes.Read("rate", m_rate);
    attributes.Read("delay", m_delay);
    attributes.Read("duration", m_duration);
    attributes.Read("loop", m_isLooping);
    attributes.Read("autoplay", m_isAutoplay);
    attributes.Read("area", m_area);
    attributes.Read("lifetime", m_lifetime);
    attributes.Read("velocity", m_velocity);
    attributes.Read("direction", m_direction);
    attributes.Read("gravity", m_gravity);
    attributes.Read("drag", m_drag);
    attributes.Read("particleSize", m_size);
    attributes.Read("endScale", m_endScale);
    attributes.Read("angle", m_angle);
    attributes.Read("spin", m_spin);
    attributes.Read("fadeIn", m_fadeIn);
    attributes.Read("fadeOut", m_fadeOut);
    attributes.Read("additive", m_isAdditive);
    attributes.Read("unscaled", m_isUnscaled);

    std::erase(m_sprites, Sprite());
    if (m_sprites.empty())
        attributes.Source().Error("a ParticleSystem needs sprites");
    // Paint divides by the duration to find the first round of bursts.
    if (m_duration <= 0) {
        attributes.Error("duration", "must be above 0");
        m_duration = 1;
    }
}

Rect ParticleSystem::PaintBounds() const
{
    if (!IsPlaying())
        return {};
    // A worst case from the largest value of each range, so the bounds do not have to follow
    // single particles.
    const Vec2 travel = Travel(Largest(m_lifetime), m_drag);
    const float radius = Largest(m_velocity) * travel.x + Largest(m_size) * std::max(m_endScale, 1.0f);
    const Vec2 reach = m_area / 2.0f + radius + Vec2{0, std::abs(m_gravity) * travel.y};
    return {-reach, reach};
}

void ParticleSystem::Paint(Painter& painter)
{
    if (!IsPlaying() || m_sprites.empty())
        return;
    painter.SetAdditive(m_isAdditive);
    const double now = Elapsed();
    // Earlier births have outlived the longest lifetime. With lifetimes up to 1, a duration of 1
    // and now at 2.5 this is 1.5, so bursts begin with round 2, aged 0.5.
    const double firstBirth = std::max(now - Largest(m_lifetime), 0.0);
    const double lastBirth = std::min(now, m_emissionEnd);
    const double period = m_duration;

    // Particles of bursts have the even numbers, and those of the steady stream the odd ones.
    for (auto round = std::llround(std::ceil(firstBirth / period)); round * period <= lastBirth; ++round) {
        // Without looping, a steady stream still sets the emission end to one whole period, which
        // lets round 1 into the outer loop; this test keeps it from bursting again.
        for (int index = 0; index < m_burst && (round == 0 || m_isLooping); ++index)
            PaintParticle(painter, 2 * (round * m_burst + index), static_cast<float>(now - round * period));
    }
    // The end is exclusive: a rate of 20 for 1 second gives the indices 0 to 19, and a rate of 0
    // gives none.
    for (auto index = std::llround(std::ceil(firstBirth * m_rate)); index < lastBirth * m_rate; ++index)
        PaintParticle(painter, 2 * index + 1, static_cast<float>(now - static_cast<double>(index) / m_rate));
}

void ParticleSystem::PaintParticle(Painter& painter, std::uint64_t number, float age) const
{
    // The draws below must keep their order, since each takes the next number of the sequence; a
    // new one in between changes the looks of what follows.
    Chance chance(m_seed + number);
    const float lived = age / chance.Between(m_lifetime);
    // Written as a negation so that the NaN of an age and a lifetime that are both 0 is dropped
    // too.
    if (!(lived < 1))
        return;

    const Vec2 birthplace = Vec2{chance.Between({-0.5f, 0.5f}), chance.Between({-0.5f, 0.5f})} * m_area;
    const Vec2 heading = Heading(chance.Between(m_direction));
    const Vec2 travel = Travel(age, m_drag);
    const Vec2 position = birthplace + heading * chance.Between(m_velocity) * travel.x - Vec2{0, m_gravity * travel.y};
    const float startAngle = chance.Between(m_angle);
    const Vec2 facing = Heading(startAngle + chance.Between(m_spin) * age);

    Color color = m_colors.empty() ? GetColor() : chance.Among(m_colors) * GetColor();
    // With a fade-out of 0.4 the color is full until 0.6 of the life, and at 0.8 it is down to
    // half.
    color.a *= Ramp(lived, m_fadeIn) * Ramp(1 - lived, m_fadeOut);

    const Sprite& sprite = chance.Among(m_sprites);
    const Vec2 shape = sprite.NativeSize() / sprite.NativeSize().x;
    // Asks for the largest size that the system can show, so that particles of one sprite share a
    // raster however much they differ or grow.
    const Raster& raster =
        painter.GetRaster(sprite, shape * Largest(m_size) * std::max(m_endScale, 1.0f), Shade::Feathered);
    const float width = chance.Between(m_size) * Lerp(1.0f, m_endScale, lived);
    painter.DrawTurned(raster, {facing, {-facing.y, facing.x}, position}, shape * width, color);
}

void ParticleSystem::OnEnable()
{
    if (m_isAutoplay)
        Restart();
}

void ParticleSystem::OnDisable()
{
    m_hasStarted = false;
}

void ParticleSystem::Restart()
{
    m_hasStarted = true;
    m_startTime = (m_isUnscaled ? Time::RealTime() : Time::GameTime()) + m_delay;
    // The play count fills the upper 32 bits and PaintParticle adds the particle's number below
    // it, so plays do not share draws while numbers stay under 2 to the 32nd.
    m_seed = ++Engine::Service<PlayCounter>().plays << 32;
    // With neither loop nor rate the end is 0, which still lets the burst of round 0 out.
    if (m_isLooping)
        m_emissionEnd = std::numeric_limits<double>::infinity();
    else
        m_emissionEnd = m_rate > 0 ? m_duration : 0;
}

double ParticleSystem::Elapsed() const
{
    // Must read the same clock as Restart. It is negative until the delay is over.
    return (m_isUnscaled ? Time::RealTime() : Time::GameTime()) - m_startTime;
}
