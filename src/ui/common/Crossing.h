#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

/// Takes its node from x = -`reach` to `reach` again and again, in a time drawn once from the range `seconds`.
class Drifting : public Component {
public:
    void Configure(const Attributes& attributes) override;

private:
    void OnEnable() override;

    float m_reach = 800;
    Vec2 m_seconds{30};
};

/// Sends a creature that is drawn facing left between x = -`reach` and `reach`. Each crossing draws its direction, and
/// from ranges its y (`heights`), its pace (`seconds`, or else `speeds`) and the wait before it (`rest`).
/// With `midway` the first one is under way already; with `autoplay="false"` it waits for SetRepeating.
class Crossing : public Component {
public:
    /// Switched off, it still finishes the crossing that it is on.
    void SetRepeating(bool isRepeating);

    void Configure(const Attributes& attributes) override;

private:
    void OnEnable() override;
    void Cross(float startShare, float delay);
    void OnCrossed();

    float m_reach = 800;
    Vec2 m_heights{0}, m_seconds{0}, m_speeds{200}, m_rest{0};
    bool m_startsMidway = false;
    bool m_isRepeating = true;
    bool m_isCrossing = false;
};
