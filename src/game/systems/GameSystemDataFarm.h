#pragma once

#include "data/LocalDataGroup.h"
#include "data/save/DataGroupSave.h"
#include "data/tables/DataGroupMap.h"
#include "data/tables/DataGroupSheepfold.h"
#include "game/Game.h"
#include "game/systems/GameSystemDataPart.h"
#include "game/systems/NoticeEnums.h"

/// The farms and their structures: creating a farm's records, opening the next farm and resetting one.
/// Game code reaches it as `Game::Farm()`.
class GameSystemDataFarm : public GameSystemDataPart {
public:
    using GameSystemDataPart::GameSystemDataPart;

    // The first three create a new farm's records.
    Shared<DataSaveFactory> GetFactoryData();
    const RecordList<DataSaveWasteland>& GetAllWastelandData();
    const RecordList<DataSaveSheepfold>& GetAllSheepfoldData();
    Shared<DataSaveWasteland> CreateWastelandData(EventWastelandState state);
    Shared<DataSaveSheepfold> CreateSheepfoldData(SheepfoldType type, EventSheepfoldState state);
    RecordList<DataSaveSheepfold> CreateGroupSheepfoldData();
    int GetWastelandReward(int wastelandIndex) const { return Pens().GetWastelandRewardIndex(wastelandIndex); }
    int GetWastelandSheep(int index) const { return Pens().GetWastelandSheepIndex(GetMapIndex(), index); }
    int GetSheepfoldSheep(int index) const { return Pens().GetSheepfoldSheepIndex(GetMapIndex(), index); }
    /// Adds a kind of sheep to the farm's collection pen; false when it was there already.
    bool CollectSheep(int sheepIndex);

    Shared<DataSaveMap> GetMapData(int index) const { return Save().GetMapData(index); }
    const Shared<DataSaveMap>& GetCurrentMapData() const { return MapData(); }
    const TableMapCost* GetMapTable(int mapIndex) const { return Maps().GetMapCostInfo(mapIndex); }
    const TableMapCost* GetMapTableByArtIndex(int artIndex) const { return Maps().GetMapCostInfoByArtIndex(artIndex); }
    const TableMapCost* GetCurrentMapTable() const { return GetMapTable(GetMapIndex()); }
    const std::vector<TableWorld>& GetTableWorlds() const { return Maps().GetTableWorlds(); }
    const TableWorld* GetTableWorld(int index) const { return Maps().GetTableWorld(index); }
    const TableWorldMapFarmInfo* GetTableWorldMapFarmInfo(int map) const
    {
        return Maps().GetTableWorldMapFarmInfo(map);
    }
    void SetMapState(MAP_STATE state) { MapData()->SetMapSate(state); }
    void SetMapState(int mapIndex, MAP_STATE state);
    /// The farm's last pen makes the next farm available.
    void SetOpenEnableNextMap(int openedSheepfoldIndex);
    void SetOpenMap(int mapIndex);
    /// Whatever the caller changed before, such as paying the price, reaches the disk in one flush with the reset.
    void SetMapReset(int index, bool isReloadScene);
    bool GetAlertEanbleReset() const { return Local().GetAlertEanbleReset(); }

private:
    void CreateFirstGroup();
};
