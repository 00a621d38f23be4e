#pragma once

#include "data/save/SaveEnums.h"
#include "game/BaseObject.h"

/// Anything that moves on the farm: sheep, workers, ships, dogs, managers, visitors and event characters.
class ObjectUnit : public BaseObject {
public:
    GameUnitType GetUnitType() const { return m_unitType; }

protected:
    GameUnitType m_unitType = GameUnitType::None;
};
