#pragma once

#include "core/Nullable.h"
#include "data/save/DataSaveUnits.h"

#include <algorithm>
#include <functional>
#include <tuple>

// What the unit screens agree on about managers, sheepdogs and wild animals.

/// The pause between a tap on a skill and the card showing that it runs.
constexpr double SkillRefillSeconds = 0.15;

inline bool IsWildAnimal(const DataSaveSheepdog& unit)
{
    return unit.m_sheepdogType >= SheepdogType::Wild_Animal_1;
}

inline bool IsSkillReady(const DataSaveSkillUnit& unit)
{
    return unit.m_equipment && unit.m_skillState == SkillState::Skill_Off;
}

/// Has the factory or the unit's pen start the skill, without a sound. False when it is not ready.
bool StartSkill(const DataSaveUnitManager& manager);
bool StartSkill(const DataSaveSheepdog& sheepdog);
/// The same, in the unit's own voice.
bool CallSkill(const DataSaveUnitManager& manager);
bool CallSkill(const DataSaveSheepdog& sheepdog);

/// The newest first, or the highest grade and skill.
template <class Record>
RecordList<Record> SortedBy(SortByType type, RecordList<Record> units)
{
    if (type == SortByType::Obtained)
        std::ranges::stable_sort(units, std::greater(), &Record::m_id);
    else
        std::ranges::stable_sort(units, std::greater(),
                                 [](const auto& unit) { return std::tuple(unit->m_grade, unit->m_skillType); });
    return units;
}

/// Those whose skill is ready keep their order, ahead of the others, of which the soonest ready comes first.
template <class Record>
RecordList<Record> ReadyFirst(RecordList<Record> units)
{
    std::ranges::stable_sort(units, {}, [](const auto& unit) {
        return std::pair(unit->m_skillState != SkillState::Skill_Off, unit->m_timeStampCoolTime);
    });
    return units;
}
