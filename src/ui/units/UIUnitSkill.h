#pragma once

#include "core/Nullable.h"
#include "engine/widgets/RecyclingList.h"
#include "shell/screens/BaseUI.h"
#include "ui/units/UnitSlots.h"

/// Every unit at work on the farm, with its skill, and one button that starts all that are ready.
class UIUnitSkill : public BaseUI {
    void OnCreate() override;
    void RefreshSlotList();
    template <class Record>
    void FillSlot(EquipSlotUnit& slot, const std::shared_ptr<Record>& unit);
    void UseAllSkill();

    Wired<Button> m_buttonClose{this, "m_buttonClose"};
    Wired<EquipSlotUnit> m_slotManagerSkill{this, "m_slotManagerSkill"};
    Wired<RecyclingList> m_scrollView{this, "m_scrollView"};
    Wired<Node> m_transformListEmpty{this, "m_transformListEmpty"};
    Wired<Button> m_buttonSkillAll{this, "m_buttonSkillAll"};
    Wired<Shine> m_shinyEffectSkillAll{this, "m_buttonSkillAll"};
    RecordList<DataSaveSheepdog> m_listDataUnitSheepdog;
};
