#pragma once

#include "engine/render/Graphic.h"
#include "engine/render/Sprite.h"

#include <vector>

/// Sparks, confetti and the like. Nothing is simulated: each particle is computed from its age when it is drawn.
class ParticleSystem : public Graphic {
public:
    /// These three also reach the systems below this one. Play starts over.
    void Play();
    /// Emits no more; the particles in the air live out their time.
    void Stop();
    void Clear();
    /// Whether this system is emitting, or still has particles in the air.
    bool IsPlaying() const;

    void Configure(const Attributes& attributes) override;
    Rect PaintBounds() const override;
    void Paint(Painter& painter) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Restart();
    double Elapsed() const;
    void PaintParticle(Painter& painter, std::uint64_t number, float age) const;

    std::vector<Sprite> m_sprites;
    std::vector<Color> m_colors;
    int m_burst = 0;
    float m_rate = 0, m_delay = 0, m_duration = 1;
    Vec2 m_area{0};
    /// Ranges, from x to y.
    Vec2 m_lifetime{1}, m_velocity{0}, m_direction{0, 360}, m_size{24}, m_angle{0}, m_spin{0};
    float m_gravity = 0, m_drag = 0, m_endScale = 1, m_fadeIn = 0, m_fadeOut = 0.4f;
    bool m_isLooping = false, m_isAutoplay = true, m_isAdditive = false, m_isUnscaled = false;

    bool m_hasStarted = false;
    double m_startTime = 0;
    /// Seconds from the start after which none are born.
    double m_emissionEnd = 0;
    std::uint64_t m_seed = 0;
};
