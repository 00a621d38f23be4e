#pragma once

#include "game/units/PenSheep.h"

/// A tamed wild sheep in a pen. It keeps a pace of its own and wears a mark.
class SheepWild : public PenSheep {
public:
    void Initialize(const Setup& setup) override;

private:
    float GetMoveTimeMultiply() const override;
    float GetEatingTimeMultiply() const override;

    Wired<Node> m_imageMark{this, "m_imageMark"};
};
