#pragma once

class ManagerData;

/// A table group, as the data manager loads and releases it.
class BaseGameDataGroup {
public:
    virtual ~BaseGameDataGroup() = default;

    /// False when the data could not be loaded. The reason has been logged, and loading must not go on.
    [[nodiscard]] virtual bool LoadData(ManagerData& manager) = 0;
    virtual void Release() = 0;

protected:
    ManagerData* m_manager = nullptr;
};

/// Base of the run-time state that is never saved.
class BaseLocalDataGroup {
public:
    virtual ~BaseLocalDataGroup() = default;

    virtual void InitializeData(ManagerData& manager) { m_manager = &manager; }
    virtual void Release() = 0;

protected:
    ManagerData* m_manager = nullptr;
};

/// Base of the nine table groups; `Group` is the derived class. The rows that a group hands out live until its
/// tables are loaded again or released.
template <class Group>
class TableGroup : public BaseGameDataGroup {
public:
    [[nodiscard]] bool LoadData(ManagerData& manager) override
    {
        m_manager = &manager;
        if (!LoadTables())
            return false;
        RegisterInSave();
        return true;
    }

    /// Reads the table files and nothing else. Enough for every lookup that needs neither the save nor another group.
    [[nodiscard]] virtual bool LoadTables() = 0;

    void Release() override { static_cast<Group&>(*this) = Group(); }

private:
    virtual void RegisterInSave() {}
};

/// A table group that also holds the tables of one farm at a time.
template <class Group>
class FarmTableGroup : public TableGroup<Group> {
public:
    /// Reads nothing when that farm is held already. After a failure, which has been logged, no farm is held.
    [[nodiscard]] bool LoadWorldGameData(int mapIndex)
    {
        if (mapIndex != NoFarm && mapIndex == m_currentLoadedIndex)
            return true;
        const bool isLoaded = LoadFarmTables(mapIndex + 1);
        m_currentLoadedIndex = isLoaded ? mapIndex : NoFarm;
        return isLoaded;
    }

private:
    static constexpr int NoFarm = -1;

    /// Farm folders are numbered from 1.
    virtual bool LoadFarmTables(int farmNumber) = 0;

    int m_currentLoadedIndex = NoFarm;
};
