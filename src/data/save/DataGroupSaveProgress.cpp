/*
 * Keeps the progress of the farms and the player: the selected farm, resets, the tutorial,
 * research, expeditions, quests and achievements. Research and expedition lookups add a missing
 * record, so even a check can add to the save. Research belongs to the current farm and is counted
 * by tier: SetResearchInfo raises a counter, SetResearchTearUpgrade zeroes the counters of the
 * tier it enters, and GetResearchCompleted compares them with the limits of the last tier.
 */
#include "data/save/DataGroupSave.h"

#include "data/ManagerData.h"
#include "data/save/RecordLists.h"
#include "data/tables/DataGroupContents.h"

// Farms

std::shared_ptr<DataSaveMap> DataGroupSave::CreateMapData(int mapIndex)
{
    if (const auto existing = GetMapData(mapIndex))
        return existing;
    const auto farm = std::make_shared<DataSaveMap>();
    farm->m_index = mapIndex;
    farm->m_state = mapIndex == 0 ? MAP_STATE::OPEN : MAP_STATE::CLOSE;
    m_global.map.Add(mapIndex, farm);
    // A farm and its collection pen are made together; RepairFarm passes over a farm that lacks
    // either.
    CreateCollectData(mapIndex);
    return farm;
}

bool DataGroupSave::SetCurrentMap(int mapIndex)
{
    // An unknown farm leaves the selection as it was, so this call cannot select a farm that the
    // save lacks.
    if (!m_global.map.ContainsKey(mapIndex))
        return false;
    UserData().m_selectedMapIndex = mapIndex;
    return true;
}

void DataGroupSave::SetMapMoveChangeData(int moveMapIndex)
{
    SetCurrentMap(moveMapIndex);
    ResetUpgradeMultiples();
}

void DataGroupSave::ResetUpgradeMultiples()
{
    GameOption().SetSheepfoldMultiple(0);
    GameOption().SetFactoryMultiple(0);
}

// The last match in list order wins. With pens 0 and 1 open and pen 2 appearing, the result is 2,
// or 1 when appearing pens are excluded. A result of 0 can also mean that no pen matched.
int DataGroupSave::GetLastOpenSheepfoldIndex(int mapIndex, bool excludeAppearState)
{
    int lastOpen = 0;
    for (const auto& pen : Farm(mapIndex).m_listSheepfoldData) {
        const bool isAppearing = pen->m_eventState == EventSheepfoldState::Appear;
        if (pen->m_eventState == EventSheepfoldState::Open || (isAppearing && !excludeAppearState))
            lastOpen = pen->m_index;
    }
    return lastOpen;
}

void DataGroupSave::SetResetData(int mapIndex)
{
    DataSaveMap& farm = Farm(mapIndex);
    farm.SetResetData(0);
    farm.IncreaseResetCount();
    farm.SetOfflineTime();
    ResetUpgradeMultiples();
    Collection(mapIndex).ResetState();
    // Saving comes last, so that the farm, the upgrade multiples and the pen are stored together
    // in their reset state.
    SaveAll();
}

TutorialState DataGroupSave::SetNextTutorialState()
{
    TutorialState& state = UserData().m_tutorialState;
    // Steps follow the order of the enumeration. The completed state stays where it is, as adding
    // one would go past it.
    if (state != TutorialState::Tutorial_Complete)
        state = static_cast<TutorialState>(static_cast<int>(state) + 1);
    return state;
}

// Research

std::shared_ptr<DataSaveResearch> DataGroupSave::GetResearchInfo(ResearchType type)
{
    std::shared_ptr<DataSaveResearch>& research = CurrentFarm().m_dicResearchInfo[type];
    if (!research)
        research =
            std::make_shared<DataSaveResearch>(DataSaveResearch{.m_index = static_cast<int>(type), .m_type = type});
    return research;
}

void DataGroupSave::SetResearchUpgrade(ResearchType type)
{
    SetResearchInfo(type, GetResearchInfo(type)->m_level + 1);
}

void DataGroupSave::SetResearchInfo(ResearchType type, int level)
{
    const auto research = GetResearchInfo(type);
    research->m_level = level;
    // This rises with each setting of a level, even to the same one. Completion of a tier is
    // judged by this counter and not by m_level.
    ++research->m_upgradeCounter;
}

bool DataGroupSave::SetResearchTearUpgrade()
{
    const DataGroupContents& contents = m_manager.ContentsInfo();
    int& tier = CurrentFarm().m_researchIndex;
    // Tiers count from 0: with 5 of them, a farm at 3 moves on to 4, and a farm at 4 gets false.
    if (tier >= contents.GetResearchOrderTotalCount() - 1)
        return false;
    ++tier;
    // Only the counters start again; the levels stay. A research that also stood in an earlier
    // tier must be upgraded afresh for this one.
    for (const SlotResearchOrderData& slot : contents.GetSlotResearchOrderData(tier))
        GetResearchInfo(slot.m_researchType)->m_upgradeCounter = 0;
    return true;
}

bool DataGroupSave::GetResearchCompleted()
{
    const DataGroupContents& contents = m_manager.ContentsInfo();
    const int tier = GetCurrentResearchIndex();
    return tier >= contents.GetResearchOrderTotalCount() - 1 &&
           std::ranges::all_of(contents.GetSlotResearchOrderData(tier), [&](const SlotResearchOrderData& slot) {
               return GetResearchInfo(slot.m_researchType)->m_upgradeCounter >= slot.m_max_level;
           });
}

// Expeditions

void DataGroupSave::CheckExpeditionData()
{
    // The call is made for its side effect of adding missing records. For MAX it adds none.
    for (const EXPEDITION_TYPE type : EnumValues<EXPEDITION_TYPE>())
        GetDataSaveExpedition(type);
}

std::shared_ptr<DataSaveExpedition> DataGroupSave::GetDataSaveExpedition(EXPEDITION_TYPE type)
{
    if (type == EXPEDITION_TYPE::MAX)
        return nullptr;
    std::shared_ptr<DataSaveExpedition>& expedition = UserData().m_dicExpeditions[type];
    if (!expedition)
        expedition = std::make_shared<DataSaveExpedition>(DataSaveExpedition{.m_type = type});
    return expedition;
}

bool DataGroupSave::IsEnableAlarmExpedition() const
{
    // Only records that exist are looked at, and none is added here.
    return std::ranges::any_of(m_global.user->m_dicExpeditions.Values(), [](const auto& expedition) {
        return expedition->m_state == EXPEDITION_STATE::ENABLE || expedition->m_state == EXPEDITION_STATE::COMEPLTE;
    });
}

// Quests and achievements

int DataGroupSave::AddQuestValue(int mapIndex, QuestType questType, int value)
{
    return Farm(mapIndex).AddQuestValue(questType, value);
}

bool DataGroupSave::CheckQuestCompleted(int mapIndex, int questOrderIndex)
{
    const DataGroupContents& contents = m_manager.ContentsInfo();
    const TableQuestOrder* order = contents.GetQuestOrderInfo(questOrderIndex);
    // An index of zero or more without a row, such as one past the last order, counts as
    // completed. A negative index does not.
    if (!order)
        return questOrderIndex >= 0;
    const auto type = static_cast<QuestType>(contents.GetQuestInfo(order->quest_index).index);
    return GetQuestValue(mapIndex, type) >= contents.GetQuestTarget(*order);
}

RecordList<DataSaveAchievement>& DataGroupSave::GetDataSaveAchievements(int mapIndex)
{
    return Farm(mapIndex).m_listAchievement.Ensure();
}

std::shared_ptr<DataSaveAchievement> DataGroupSave::GetDataSaveAchievement(int index)
{
    return FindOrAddRecord(GetDataSaveAchievements(), index);
}
