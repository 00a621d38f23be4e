#pragma once

#include "core/BaseManager.h"

#include <memory>

class DataGroupContents;
class DataGroupFactory;
class DataGroupItem;
class DataGroupManager;
class DataGroupMap;
class DataGroupSave;
class DataGroupSheep;
class DataGroupSheepdog;
class DataGroupSheepfold;
class DataGroupUnitAbility;
class LocalDataGroup;

/// Owns all game data: the save, the tables, and what is remembered for this run only.
class ManagerData : public BaseManager<ManagerData> {
public:
    /// How long the loading waits for the cloud saved game before it takes the device's own save.
    static constexpr double CloudTimeoutSeconds = 15;

    ManagerData();
    ~ManagerData() override;

    /// Loads the options, so that they hold from the first screen on.
    void Initialize() override;
    /// Loads the player's records and then the tables, one group a frame. Ask HasLoadFailed afterwards.
    Routine LoadAsync() override;
    void Release() override;

    /// Makes the table groups hold this farm's tables. False when one of them could not be read.
    bool LoadCurrentWorldGameData(int mapIndex);
    /// A table could not be read, which is already logged. The game must not go on, and the save is left alone.
    bool HasLoadFailed() const { return m_hasLoadFailed; }
    /// Lets the next LoadAsync load everything again.
    void DataLoadChangeUnlock() { m_isLoaded = false; }
    bool GetLoadChangeUnlock() const { return m_isLoaded; }

    /// Writes both save groups and flushes the preference store. When that starts or stops failing, it tells
    /// DataHooks::savingChanged.
    void DataSaveAll();

    DataGroupSave& SaveDataInfo() const;
    LocalDataGroup& LocalData() const;
    DataGroupMap& MapInfo() const;
    DataGroupFactory& FactoryInfo() const;
    DataGroupSheepfold& SheepfoldInfo() const;
    DataGroupSheep& SheepInfo() const;
    DataGroupUnitAbility& UnitAbilityInfo() const;
    DataGroupSheepdog& SheepdogInfo() const;
    DataGroupManager& ManagerInfo() const;
    DataGroupItem& ItemInfo() const;
    DataGroupContents& ContentsInfo() const;

private:
    struct Groups;

    Routine WaitForCloud();
    Routine LoadTables();

    std::unique_ptr<Groups> m_groups;
    bool m_hasLoadFailed = false;
    /// Whether the last save point could write to the store, as told to DataHooks::savingChanged.
    bool m_isSaving = true;
};
