#pragma once

#include "engine/animation/Ease.h"
#include "game/effects/PooledEffect.h"

enum class SoundSFXType : int;

/// How far from their start flying icons scatter, in world units.
struct Spread {
    float minX = 0, maxX = 0, minY = 0, maxY = 0;

    static constexpr Spread Narrow() { return {-0.5f, 0.5f, 0.25f, 0.75f}; }
    static constexpr Spread Wide() { return {-1.5f, 1.5f, 0.25f, 1.75f}; }

    Vec2 Draw() const;
};

/// The journey of one icon, between world positions of the interface.
struct Flight {
    Vec2 start{0};
    Vec2 target{0};
    Spread spread;
    float delay = 0;
    bool isMute = false;
    bool isLast = false;
    Callback<> onImpact;
    Callback<> onEnd;
};

/// An icon that bursts into view, travels to a counter and lands there. Each kind has its own timings.
class FlyInEffect : public PooledEffect {
protected:
    /// Times are in seconds of game time.
    struct Choreography {
        struct Appear {
            float fade = 0;
            float burst = 0.3f;
            float scale = 1;
            float grow = 0.3f;
            float wait = 0.5f;
        } appear;
        struct Travel {
            Ease x = Ease::InCubic;
            Ease y = Ease::InCubic;
            float seconds = 0.8f;
            float scale = 1;
            /// Before it arrives, the icon may start to fade away.
            float fadeAfter = 0;
            float fade = 0;
        } travel;
        struct Landing {
            SoundSFXType sound{};
            float volume = 1;
            float punch = 0;
            bool onlyLastPunches = false;
            float wait = 0.3f;
            /// How long the landing's sparkle outlasts the icon.
            float afterglow = 0;
        } landing;
    };

    void Fly(Flight flight, const Choreography& choreography);
    /// The same, with a burst point of the caller's own.
    void Fly(Flight flight, const Choreography& choreography, Vec2 burst);

private:
    Routine Effect(Flight flight, Choreography choreography, Vec2 burst);
    Routine Appear(Choreography::Appear appear, Vec2 burst);
    Routine Travel(Choreography::Travel travel, Vec2 target);
    Routine Land(Choreography::Landing landing, Flight flight);

    Wired<Node> m_objParticle{this, "m_objParticle", Wiring::Optional};
    RoutineHandle m_routine;
};
