/*
 * Brings the game's data into memory in a fixed order, lets it go again and writes it out at save
 * points. Initialize reads the local options. LoadAsync then reads the global save, gives a
 * pending cloud read a limited wait, loads the tables and finally has the save repaired against
 * them. The failure flag ties loading to saving: once a table could not be read, DataSaveAll
 * writes the local group only.
 */
#include "data/ManagerData.h"

#include "data/DataHooks.h"
#include "data/LocalDataGroup.h"
#include "data/save/DataGroupSave.h"
#include "data/tables/DataGroupContents.h"
#include "data/tables/DataGroupFactory.h"
#include "data/tables/DataGroupItem.h"
#include "data/tables/DataGroupManager.h"
#include "data/tables/DataGroupMap.h"
#include "data/tables/DataGroupSheep.h"
#include "data/tables/DataGroupSheepdog.h"
#include "data/tables/DataGroupSheepfold.h"
#include "data/tables/DataGroupUnitAbility.h"
#include "engine/base/FaultPoint.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "platform/Platform.h"
#include "platform/Preferences.h"

struct ManagerData::Groups {
    explicit Groups(ManagerData& owner) : save(owner) {}

    /// In the order of loading.
    auto Tables()
    {
        return std::to_array<BaseGameDataGroup*>(
            {&map, &factory, &sheepfold, &sheep, &unitAbility, &sheepdog, &manager, &item, &contents});
    }
    /// The units' own tables go last.
    auto TablesToRelease()
    {
        return std::to_array<BaseGameDataGroup*>(
            {&map, &factory, &sheep, &sheepfold, &unitAbility, &item, &contents, &sheepdog, &manager});
    }

    DataGroupSave save;
    LocalDataGroup local;
    DataGroupMap map;
    DataGroupFactory factory;
    DataGroupSheepfold sheepfold;
    DataGroupSheep sheep;
    DataGroupUnitAbility unitAbility;
    DataGroupSheepdog sheepdog;
    DataGroupManager manager;
    DataGroupItem item;
    DataGroupContents contents;
};

ManagerData::ManagerData() : m_groups(std::make_unique<Groups>(*this)) {}

// Defaulted here because Groups is complete only in this file, and unique_ptr needs the complete
// type to delete it.
ManagerData::~ManagerData() = default;

void ManagerData::Initialize()
{
    if (m_isInit)
        return;
    BaseManager::Initialize();
    SaveDataInfo().LoadLocalData();
}

Routine ManagerData::LoadAsync()
{
    if (m_isLoaded)
        co_return;
    co_await BaseManager::LoadAsync();
    m_hasLoadFailed = false;

    // The tables add records for their farms and items, so the save must be there first.
    SaveDataInfo().LoadData();
    // LoadData may only have started a cloud read, so the records are settled here before a table
    // touches them.
    co_await WaitForCloud();
    co_await NextFrame();
    co_await LoadTables();
    if (m_hasLoadFailed) {
        // Clears the loaded mark, so that the guard at the top does not turn a retry away.
        DataLoadChangeUnlock();
        co_return;
    }

    // Needs every table in memory, so a failed load returns before it.
    SaveDataInfo().RepairAgainstTables();
    LocalData().InitializeData(*this);
    co_await NextFrame();
}

Routine ManagerData::WaitForCloud()
{
    const double deadline = Time::RealTime() + CloudTimeoutSeconds;
    while (SaveDataInfo().IsWaitingForCloud() && Time::RealTime() < deadline)
        co_await NextFrame();
    // Does nothing if the answer came in time. After a timeout it loads the device's save, so both
    // ways out leave records in place.
    SaveDataInfo().StopWaitingForCloud();
}

Routine ManagerData::LoadTables()
{
    const auto tables = m_groups->Tables();
    for (BaseGameDataGroup* group : tables) {
        m_hasLoadFailed = !group->LoadData(*this);
        // Stopping at the first failure keeps the next group from overwriting the flag. The last
        // group skips the wait, so nine groups take eight frame breaks here.
        if (m_hasLoadFailed || group == tables.back())
            break;
        co_await NextFrame();
    }
}

void ManagerData::Release()
{
    for (BaseGameDataGroup* group : m_groups->TablesToRelease())
        group->Release();
    LocalData().Release();
    BaseManager::Release();
}

bool ManagerData::LoadCurrentWorldGameData(int mapIndex)
{
    // The first failure ends the chain, and the groups after it are not asked to load this farm.
    // The flag is only raised here; the next full LoadAsync clears it.
    const bool isLoaded = FactoryInfo().LoadWorldGameData(mapIndex) && SheepInfo().LoadWorldGameData(mapIndex) &&
                          SheepfoldInfo().LoadWorldGameData(mapIndex);
    if (!isLoaded)
        m_hasLoadFailed = true;
    return isLoaded;
}

void ManagerData::DataSaveAll()
{
    const bool isWritten = m_hasLoadFailed ? SaveDataInfo().SaveLocalData() : SaveDataInfo().SaveAll();
    FaultPoint::Reach("save.before-flush");
    // What a failed flush kept waits in the store, and the next save point tries again.
    const bool isFlushed = Platform::GetPreferences().Flush() && isWritten;
    if (isFlushed && !m_hasLoadFailed)
        SaveDataInfo().OnGlobalDataStored();
    FaultPoint::Reach("save.after-flush");
    // Reports changes only: for the results true, false, false, true, the hook is called at the
    // first false and at the last true.
    if (isFlushed != m_isSaving) {
        m_isSaving = isFlushed;
        DataHooks::Get().savingChanged(isFlushed);
    }
}

DataGroupSave& ManagerData::SaveDataInfo() const
{
    // A const manager still gives a mutable group, since constness does not pass through the
    // pointer. The reference is good for as long as the manager lives.
    return m_groups->save;
}

LocalDataGroup& ManagerData::LocalData() const
{
    return m_groups->local;
}

DataGroupMap& ManagerData::MapInfo() const
{
    return m_groups->map;
}

DataGroupFactory& ManagerData::FactoryInfo() const
{
    return m_groups->factory;
}

DataGroupSheepfold& ManagerData::SheepfoldInfo() const
{
    return m_groups->sheepfold;
}

DataGroupSheep& ManagerData::SheepInfo() const
{
    return m_groups->sheep;
}

DataGroupUnitAbility& ManagerData::UnitAbilityInfo() const
{
    return m_groups->unitAbility;
}

DataGroupSheepdog& ManagerData::SheepdogInfo() const
{
    return m_groups->sheepdog;
}

DataGroupManager& ManagerData::ManagerInfo() const
{
    return m_groups->manager;
}

DataGroupItem& ManagerData::ItemInfo() const
{
    return m_groups->item;
}

DataGroupContents& ManagerData::ContentsInfo() const
{
    return m_groups->contents;
}
