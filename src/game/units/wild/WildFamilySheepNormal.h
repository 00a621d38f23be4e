#pragma once

#include "game/units/wild/UnitWildFamilySheep.h"

/// Runs across the wild area and back without stopping. Enough taps on the way catch it; its gauge never drains.
class WildFamilySheepNormal : public UnitWildFamilySheep {
public:
    void Initialize(const Setup& setup) override;
    void Release() override;
    void EventState(EventWildFamilySheepState state) override;

private:
    void OnClickWildAnimal() override;
    Routine StartRunning();

    int m_touchCount = 0;
};
