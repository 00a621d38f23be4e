#pragma once

#include "game/units/PenSheep.h"

/// The sheep that the player buys for a pen.
class SheepNormal : public PenSheep {
private:
    void OnSkillStart() override;

    /// Hidden with the sheep, which sends a running effect back to the pool: the sheep never keeps one.
    Wired<Node> m_transformEffect{this, "m_transformEffect"};
};
