#pragma once

#include "data/save/SaveEnums.h"
#include "game/contents/WildAnimalType.h"

#include <string>

/// A visiting wild sheep or wild animal.
struct DataWildAnimal {
    WildAnimalType m_wildAnimalType = WildAnimalType::Wild_Sheep;
    int m_unitIndex = -1;
    /// A translation key.
    std::string m_name;
    /// The taming gauge's drain and size, in taps.
    float m_decreasePerSecond = 0;
    int m_maxExp = 0;
    UnitGradeType m_unitGrade = UnitGradeType::Wild_Sheep_Low;

    bool IsSheep() const { return m_wildAnimalType == WildAnimalType::Wild_Sheep; }
    /// 0 for a low grade, 1 for a middle and 2 for a high one.
    int GetGradeStep() const { return static_cast<int>(m_unitGrade) % 3; }
    /// The flag that the first visitor of this kind sets.
    static OpenContentType ContentOf(WildAnimalType type)
    {
        return type == WildAnimalType::Wild_Sheep ? OpenContentType::WildSheep : OpenContentType::WildAnimal;
    }
};

/// One of the girl's lost sheep.
struct DataWildFamilySheep {
    int m_unitIndex = -1;
    /// The taps that catch it.
    int m_tamingCount = 0;
};
