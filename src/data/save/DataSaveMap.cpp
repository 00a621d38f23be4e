/*
 * Changes a farm's pens, wasteland, ids and counters in memory; the callers decide when a
 * construction, cool-down or reset is due.
 */
#include "data/save/DataSaveMap.h"

#include "data/save/Counting.h"

#include <cmath>

void DataSaveSheepfold::SetCleaningRewardData(RecordList<DataSaveSheepfoldCleanReward> rewards)
{
    m_listCleaningReward = std::move(rewards);
}

void DataSaveSheepfold::RemoveCleaningRewardData()
{
    // Puts back None, the value a new pen starts with, rather than an emptied list.
    m_listCleaningReward = SavedList<DataSaveSheepfoldCleanReward>::None();
}

void DataSaveWasteland::SetDecreaseConstructionTime(double minutes)
{
    // The end may land in the past: 30 minutes off with 10 left puts it 20 minutes ago.
    m_dateTime = m_dateTime.AddMinutes(-std::abs(minutes));
}

bool DataSaveWasteland::AddADShowCount()
{
    // The third ad makes this return true. The count then stays up until ResetADShowCount, and the
    // cool-down has to be started separately.
    AddToCount(m_adShowCount, 1);
    return GetADShowCount();
}

unsigned DataSaveMap::CreateSheepdogID(bool isNormalSheepdog)
{
    // A wild animal uses up an id but leaves the price alone: two normal dogs and one wild animal
    // on a new farm get three different ids, while the counter reads 2.
    if (isNormalSheepdog)
        AddToCount(m_sheepdogCounter, 1);
    return m_sheepdogID++;
}

unsigned DataSaveMap::CreateManagerID(bool isNormalManager)
{
    if (isNormalManager)
        AddToCount(m_managerCounter, 1);
    return m_managerID++;
}

unsigned DataSaveMap::CreateWildSheepID()
{
    AddToCount(m_wildSheepCounter, 1);
    return m_wildsheepID++;
}

int DataSaveMap::AddQuestValue(QuestType type, int value)
{
    return AddToCount(m_dicQuestInfo[type], value);
}

int DataSaveMap::AddAccrueCount(AccrueCountType eventType)
{
    return AddToCount(m_dicAccrueCounter[eventType], 1);
}

// The id sequences run on, so units created later don't reuse the ids of removed ones. Research,
// quests, the wild sheep counter and m_resetCount also stay; IncreaseResetCount is a separate
// call.
void DataSaveMap::SetResetData(const BigInteger& basicGold)
{
    m_gold = basicGold;
    m_storageGold = 0;
    m_factoryData = nullptr;
    m_questGold = 0;
    m_questGoldCount = 0;
    m_listManagerData.clear();
    m_listSheepfoldData.clear();
    m_listNormalSheepdogData.clear();
    m_listWastelandData.clear();
    m_sheepdogCounter = 0;
    m_managerCounter = 0;
    m_activeContentSheepdog = false;
    m_activeContentManager = false;
}
