/*
 * Joins two tables by level: times and speeds that hold on all farms, and costs and capacities of
 * one farm. LoadTables has to come first, since its row count sets how many rows LoadFarmTables
 * asks for.
 */
#include "data/tables/DataGroupFactory.h"

bool DataGroupFactory::LoadTables()
{
    return m_arrayTable_Factory.Load("Game/Factory/table_factory", 1);
}

// Farm 3 reads World/03/table_factory_upgrade.
bool DataGroupFactory::LoadFarmTables(int farmNumber)
{
    // Each level of the factory's table has its amounts on every farm.
    return m_arrayTable_FactoryUpgrade.Load(fmt::format("World/{:02}/table_factory_upgrade", farmNumber),
                                            GetMaxUpgradeCount());
}

// Unlike GetFactoryUpgradeInfo, this does not raise low levels, so level must be at least 1.
BigInteger DataGroupFactory::GetCostFactoryUpgrade(int level) const
{
    return m_arrayTable_FactoryUpgrade.At(level - 1).cost;
}

LocalDataFactory DataGroupFactory::GetFactoryUpgradeInfo(int level) const
{
    // Levels 0 and 1 both give position 0, and level 5 gives 4.
    const int position = std::max(level, 1) - 1;
    const TableFactory& times = m_arrayTable_Factory.At(position);
    const TableFactoryUpgrade& amounts = m_arrayTable_FactoryUpgrade.At(position);
    return {.index = times.index,
            .cost = amounts.cost,
            .worker_capacity = amounts.worker_capacity,
            .worker_pickup_time = times.worker_pickup_time,
            .worker_speed = times.worker_speed,
            .ship_capacity = amounts.ship_capacity,
            .ship_speed = times.ship_speed};
}
