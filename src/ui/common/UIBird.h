#pragma once

#include "engine/scene/Wired.h"

/// Flies a picture of a bird, drawn facing left, from `from` to `to` again and again.
class UIBird : public Component {
public:
    virtual void StartMove();

    void Configure(const Attributes& attributes) override;

protected:
    Vec2 m_startPos{0}, m_endPos{0};
    float m_speed = 200;

private:
    void OnEnable() override { StartMove(); }
    void OnDisable() override { m_flight.Stop(); }
    Routine Move();

    Wired<Node> m_transRootBird{this, "m_transRootBird"};
    float m_moveGap = 0;
    RoutineHandle m_flight;
};

/// A bird that draws its speed and its two points anew for each flight: between `speed`, `from` and `to` and
/// `maxSpeed`, `maxFrom` and `maxTo`.
class UIBirdRandomPosition : public UIBird {
public:
    void StartMove() override;

    void Configure(const Attributes& attributes) override;

private:
    Rect m_starts, m_ends;
    float m_minSpeed = 0, m_maxSpeed = 0;
    bool m_isSamePosiY = false;
};
