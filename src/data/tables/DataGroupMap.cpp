/*
 * Loads the farm and world tables, opens a save record for each farm, and answers lookups by
 * position for the farms and by the index column for the worlds.
 */
#include "data/tables/DataGroupMap.h"

#include "data/ManagerData.h"
#include "data/save/DataGroupSave.h"

bool DataGroupMap::LoadTables()
{
    return m_arrayTable_MapCost.Load("Game/Map/table_map_cost", FarmCount) &&
           m_arrayTable_World.Load("Game/Map/table_world") &&
           m_arrayTable_WorldMap_FarmInfo.Load("Game/Map/table_worldMap_farm_info");
}

void DataGroupMap::RegisterInSave()
{
    // The record takes the row's index, while GetMapCostInfo goes by position. The two agree only
    // if the rows are numbered from 0 in order.
    for (const TableMapCost& farm : m_arrayTable_MapCost)
        m_manager->SaveDataInfo().CreateMapData(farm.index);
}

const TableMapCost* DataGroupMap::GetMapCostInfo(int index) const
{
    return m_arrayTable_MapCost.TryAt(index);
}

const TableMapCost* DataGroupMap::GetMapCostInfoByArtIndex(int artIndex) const
{
    return m_arrayTable_MapCost.Find(&TableMapCost::reward_art, artIndex);
}

SoundBGMType DataGroupMap::GetBGMType(int mapIndex) const
{
    // A name that the enum does not have also ends up as 0. Unlike GetMapCostInfo, this has no
    // null answer, so mapIndex must be a valid position.
    return ParseEnum<SoundBGMType>(m_arrayTable_MapCost.At(mapIndex).bgm_type).value_or(SoundBGMType{});
}

const TableWorld* DataGroupMap::GetTableWorld(int index) const
{
    return m_arrayTable_World.FindIndex(index);
}

const std::vector<TableWorldMapFarmInfo>& DataGroupMap::GetTableWorldMapFarmInfos() const
{
    return m_arrayTable_WorldMap_FarmInfo.GetRows();
}

const TableWorldMapFarmInfo* DataGroupMap::GetTableWorldMapFarmInfo(int mapIndex) const
{
    return m_arrayTable_WorldMap_FarmInfo.FindIndex(mapIndex);
}
