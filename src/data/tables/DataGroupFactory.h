#pragma once

#include "data/tables/BaseGameDataGroup.h"
#include "data/tables/FarmRows.h"
#include "data/tables/Table.h"

/// Everything about one factory level on the held farm.
struct LocalDataFactory {
    int index = 0;
    BigInteger cost;
    BigInteger worker_capacity;
    float worker_pickup_time = 0;
    float worker_speed = 0;
    BigInteger ship_capacity;
    float ship_speed = 0;
};

/// The factory's levels, which count from 1.
class DataGroupFactory : public FarmTableGroup<DataGroupFactory> {
public:
    bool LoadTables() override;

    /// The highest level.
    int GetMaxUpgradeCount() const { return m_arrayTable_Factory.GetCount(); }
    /// The gold for going from this level to the next.
    BigInteger GetCostFactoryUpgrade(int level) const;
    /// Levels below 1 count as 1.
    LocalDataFactory GetFactoryUpgradeInfo(int level) const;

private:
    friend class TableChecker;

    bool LoadFarmTables(int farmNumber) override;

    Table<TableFactory> m_arrayTable_Factory;
    Table<TableFactoryUpgrade> m_arrayTable_FactoryUpgrade;
};
