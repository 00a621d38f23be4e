// The research tables.

#include "data/tables/DataGroupContents.h"

#include "data/ManagerData.h"
#include "data/save/DataGroupSave.h"

const TableResearch* DataGroupContents::GetTableResearchInfo(ResearchType type) const
{
    return m_arrayTable_ResearchInfo.FindIndex(static_cast<int>(type));
}

// Levels count from 1. With effects 0.05, 0.1 and 0.15, level 2 gives 0.1, and level 5 is logged
// and gives 0.15.
float DataGroupContents::GetResearchEffect(ResearchType type, int level) const
{
    if (level <= 0)
        return 0;
    const std::vector<float>& effects = m_arrayTable_ResearchInfo.WithIndex(static_cast<int>(type)).listLevel;
    if (level <= std::ssize(effects))
        return effects[level - 1];
    Log::Error("Table {}: {} has no level {}", m_arrayTable_ResearchInfo.GetPath(), type, level);
    // A level past the end keeps the last effect. The test for empty is needed because back() on
    // an empty vector is undefined.
    return effects.empty() ? 0 : effects.back();
}

const TableResearchOrder& DataGroupContents::GetTableResearchOrderInfo(int researchIndex) const
{
    return m_arrayTable_ResearchOrderInfo.At(researchIndex);
}

int DataGroupContents::GetCurrentResearchOrderIndex() const
{
    return m_manager->SaveDataInfo().GetCurrentResearchIndex();
}

// The tier may be chosen by the caller, but the levels in the slots still come from the save.
std::vector<SlotResearchOrderData> DataGroupContents::GetSlotResearchOrderData(int index) const
{
    return ConvertToSlotResearchOrderData(index < 0 ? GetCurrentResearchOrderIndex() : index);
}

std::vector<SlotResearchOrderData> DataGroupContents::ConvertToSlotResearchOrderData(int researchIndex) const
{
    const TableResearchOrder* tier = m_arrayTable_ResearchOrderInfo.TryAt(researchIndex);
    // Past the last tier there is no row, and callers get an empty list instead of slots.
    if (!tier)
        return {};
    std::vector<SlotResearchOrderData> slots;
    for (const ResearchType type : tier->GetTypes()) {
        const TableResearch& research = m_arrayTable_ResearchInfo.WithIndex(static_cast<int>(type));
        const int level = m_manager->SaveDataInfo().GetResearchInfo(type)->m_level;
        // slots.size() is read before push_back adds the slot, so it is the position of the
        // current type, 0 for the first. That keeps m_index and the entry of GetMaxLevels in step
        // with GetTypes.
        slots.push_back({.m_index = static_cast<int>(slots.size()),
                         .m_cost = research.cost,
                         .m_researchType = type,
                         .m_level = level,
                         .m_max_level = tier->GetMaxLevels()[slots.size()],
                         .m_title = research.title,
                         .m_content = research.content,
                         .m_icon = research.image,
                         .m_effectPersent = GetResearchEffect(type, level) * 100});
    }
    return slots;
}
