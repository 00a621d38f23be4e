#pragma once

#include "core/BigInteger.h"
#include "core/Fields.h"
#include "core/Nullable.h"
#include "data/save/SaveEnums.h"
#include "engine/base/DateTime.h"

/// What sheepdogs, wild animals and factory managers have in common: a grade, a timed skill and a price.
class DataSaveSkillUnit {
public:
    unsigned m_id = 0;
    SavedString m_name;
    SavedString m_gradeName = SavedString::None();
    SavedString m_skillDescription;
    SavedString m_iconName;
    SavedString m_iconSkillName = SavedString::None();
    SkillState m_skillState = SkillState::Skill_Off;
    UnitGradeType m_grade = UnitGradeType::Low;
    /// In minutes, as is the duration.
    int m_coolTime = 0;
    int m_durationTime = 0;
    int m_effect = 0;
    bool m_equipment = false;
    /// When the cool-down ends.
    DateTime m_timeStampCoolTime;
    /// When the running skill ends.
    DateTime m_timeStampDurationTime;

    const BigInteger& GetCost() const { return m_cost; }
    void SetCost(const BigInteger& cost) { m_cost = cost; }
    void SetId(unsigned id) { m_id = id; }
    /// Starts the skill now; the cool-down follows it.
    void SetSkillTimeStamp(int minutes, int seconds);
    /// Starts the cool-down now.
    void SetCoolTimeStamp();

protected:
    BigInteger m_cost;
};

/// A sheepdog or a tamed wild animal.
struct DataSaveSheepdog : DataSaveSkillUnit {
    int m_sheepdogIndex = 0;
    SheepdogType m_sheepdogType = SheepdogType::Sheepdog_1;
    SheepdogSkillType m_skillType = SheepdogSkillType::EatingTimeDecrease;
    int m_equipSheepfoldIndex = -1;

    FIELDS(m_id, m_sheepdogIndex, m_name, m_gradeName, m_skillDescription, m_iconName, m_iconSkillName, m_sheepdogType,
           m_skillType, m_skillState, m_grade, m_coolTime, m_durationTime, m_effect, m_equipSheepfoldIndex, m_equipment,
           m_cost, m_timeStampCoolTime, m_timeStampDurationTime)

    void UnEquip();
};

/// A factory manager.
struct DataSaveUnitManager : DataSaveSkillUnit {
    int m_managerIndex = 0;
    FactoryManagerType m_managerType = FactoryManagerType::Manager_1;
    ManagerSkillType m_skillType = ManagerSkillType::PickupTimeDecrease;
    int m_equipFactoryIndex = -1;

    FIELDS(m_id, m_managerIndex, m_name, m_gradeName, m_skillDescription, m_iconName, m_iconSkillName, m_managerType,
           m_skillType, m_skillState, m_grade, m_coolTime, m_durationTime, m_effect, m_equipFactoryIndex, m_equipment,
           m_cost, m_timeStampCoolTime, m_timeStampDurationTime)

    void UnEquip();
};

/// A tamed wild sheep, which boosts the pen it is placed in.
struct DataSaveWildSheep {
    unsigned m_id = 0;
    GameUnitType m_unitType = GameUnitType::Wild_Sheep;
    EventSheepState m_eventState = EventSheepState::Appear;
    int m_unitIndex = -1;
    SavedString m_name;
    SavedString m_iconName;
    SheepType m_sheepType = SheepType::Wild_Sheep_1;
    SavedString m_gradeName;
    UnitGradeType m_grade = UnitGradeType::Wild_Animal_Low;
    int m_woolMultiply = 0;
    float m_moveTimeMultiply = 0;
    float m_eatingTimeMultiply = 0;
    int m_mapIndex = -1;
    int m_equipSheepfoldIndex = -1;

    FIELDS(m_id, m_unitType, m_eventState, m_unitIndex, m_name, m_iconName, m_sheepType, m_gradeName, m_grade,
           m_woolMultiply, m_moveTimeMultiply, m_eatingTimeMultiply, m_mapIndex, m_equipSheepfoldIndex)

    void SetId(unsigned id) { m_id = id; }
    bool IsEquip() const { return m_equipSheepfoldIndex != -1; }
    /// Leaves the pen's own record as it is.
    void UnEquip() { m_equipSheepfoldIndex = -1; }
};
