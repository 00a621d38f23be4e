#pragma once

#include "data/tables/BaseGameDataGroup.h"
#include "data/tables/FarmRows.h"
#include "data/tables/Table.h"

#include <vector>

/// The farms and the world map. Loading gives every farm a save record.
class DataGroupMap : public TableGroup<DataGroupMap> {
public:
    /// One world of five farms, each looked up by its position.
    static constexpr int FarmCount = 5;

    bool LoadTables() override;

    const std::vector<TableMapCost>& GetTableMapCosts() const { return m_arrayTable_MapCost.GetRows(); }
    int GetMapMaxCount() const { return m_arrayTable_MapCost.GetCount(); }
    const TableMapCost* GetMapCostInfo(int index) const;
    const TableMapCost* GetMapCostInfoByArtIndex(int artIndex) const;
    /// 0, which is no music, when the farm's row names none.
    SoundBGMType GetBGMType(int mapIndex) const;

    const std::vector<TableWorld>& GetTableWorlds() const { return m_arrayTable_World.GetRows(); }
    const TableWorld* GetTableWorld(int index) const;
    const std::vector<TableWorldMapFarmInfo>& GetTableWorldMapFarmInfos() const;
    const TableWorldMapFarmInfo* GetTableWorldMapFarmInfo(int mapIndex) const;

private:
    void RegisterInSave() override;

    Table<TableMapCost> m_arrayTable_MapCost;
    Table<TableWorld> m_arrayTable_World;
    Table<TableWorldMapFarmInfo> m_arrayTable_WorldMap_FarmInfo;
};
