/*
 * Sets the end times of a unit's skill and takes units off their posts.
 */
#include "data/save/DataSaveUnits.h"

void DataSaveSkillUnit::SetSkillTimeStamp(int minutes, int seconds)
{
    m_timeStampDurationTime = DateTime::Now().AddMinutes(minutes).AddSeconds(seconds);
    // Started with 2 minutes 30 seconds and a cool time of 5, the cool-down ends 7 minutes 30
    // seconds from now.
    m_timeStampCoolTime = m_timeStampDurationTime.AddMinutes(m_coolTime);
}

void DataSaveSkillUnit::SetCoolTimeStamp()
{
    m_timeStampCoolTime = DateTime::Now().AddMinutes(m_coolTime);
}

void DataSaveSheepdog::UnEquip()
{
    m_equipment = false;
    m_equipSheepfoldIndex = -1;
    // Both time stamps stay as they were.
    m_skillState = SkillState::Skill_Off;
}

void DataSaveUnitManager::UnEquip()
{
    m_equipment = false;
    m_equipFactoryIndex = -1;
    m_skillState = SkillState::Skill_Off;
}
