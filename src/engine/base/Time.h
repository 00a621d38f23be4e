#pragma once

#include <cstdint>

/// Game time and real time, in seconds. The third clock, the device's, is `DateTime::Now`.
class Time {
public:
    /// The most that one frame moves things on, however long it really took.
    static constexpr float MaxDeltaTime = 1.0f / 3;

    /// This frame's step of game time: clamped, then scaled.
    static float DeltaTime() { return s_state.deltaTime; }
    /// This frame's step, clamped but not scaled.
    static float UnscaledDeltaTime() { return s_state.unscaledDeltaTime; }
    static double GameTime() { return s_state.gameTime; }
    /// Since the engine started; neither scaled nor clamped, and it runs on during a pause.
    static double RealTime() { return s_state.realTime; }
    static std::int64_t FrameCount() { return s_state.frameCount; }

    static float Scale() { return s_state.scale; }
    static void SetScale(float scale) { s_state.scale = scale; }

private:
    friend class Engine;
    struct State {
        double gameTime, realTime;
        float deltaTime, unscaledDeltaTime, scale;
        std::int64_t frameCount;
    };
    static inline State s_state{.scale = 1};
};
