/*
 * Maps a share of time to a share of change. Evaluate picks the curve and pins both ends, while
 * most Out and InOut forms are mirrored from a single In formula.
 */
#include "engine/animation/Ease.h"

#include <cmath>
#include <numbers>

namespace {

using Curve = float (*)(float);

constexpr float Pi = std::numbers::pi_v<float>;

float Sine(float t)
{
    return 1 - std::cos(t * Pi / 2);
}

float Quad(float t)
{
    return t * t;
}

float Cubic(float t)
{
    return t * t * t;
}

// Dips below 0 before it rises: at 0.5 it gives 0.25 * (1.351 - 1.702), about -0.09.
float Back(float t)
{
    constexpr float Overshoot = 1.70158f;
    return t * t * ((Overshoot + 1) * t - Overshoot);
}

// Turns a curve back to front and upside down: Quad at 0.25 becomes 1 - 0.75 * 0.75 = 0.4375.
float Out(Curve in, float t)
{
    return 1 - in(1 - t);
}

float InOut(Curve in, float t)
{
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

// At 1 the formula itself gives about 1.0005, so it relies on Evaluate to answer exactly 1 there.
float ElasticOut(float t)
{
    constexpr float Period = 0.3f;
    return 1 - std::exp2(-10 * t) * std::cos(2 * Pi * t / Period);
}

/// A fall and three bounces, each a quarter as high as the one before.
float BounceOut(float t)
{
    // The fall lasts 1 unit and the bounces 1, 0.5 and 0.25, which makes 2.75.
    float time = t * 2.75f;
    float halfFlight = 1;
    while (time > halfFlight && halfFlight > 0.125f) {
        // Time is now counted from the top of the next bounce. For t = 0.6, 1.65 becomes 0.15 with
        // a half flight of 0.5, giving 1 - 0.25 + 0.0225 = 0.7725.
        time -= halfFlight * 1.5f;
        halfFlight /= 2;
    }
    return 1 - Quad(halfFlight) + Quad(time);
}

} // namespace

float Evaluate(Ease ease, float t)
{
    if (t <= 0 || t >= 1)
        return t <= 0 ? 0 : 1;

    switch (ease) {
    case Ease::Linear:
        break;
    case Ease::InSine:
        return Sine(t);
    case Ease::OutSine:
        return Out(Sine, t);
    case Ease::InOutSine:
        return InOut(Sine, t);
    case Ease::InQuad:
        return Quad(t);
    case Ease::OutQuad:
        return Out(Quad, t);
    case Ease::InOutQuad:
        return InOut(Quad, t);
    case Ease::InCubic:
        return Cubic(t);
    case Ease::OutCubic:
        return Out(Cubic, t);
    case Ease::InOutCubic:
        return InOut(Cubic, t);
    case Ease::InBack:
        return Back(t);
    case Ease::OutBack:
        return Out(Back, t);
    case Ease::InOutBack:
        return InOut(Back, t);
    case Ease::OutElastic:
        return ElasticOut(t);
    case Ease::OutBounce:
        return BounceOut(t);
    }
    return t;
}
