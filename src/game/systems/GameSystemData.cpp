/*
 * Builds the five data parts, connects them to the save and tables, and remembers the record of
 * the farm being played. The parts hold only a reference back to this object, and their protected
 * helpers forward through it, so they all see the same farm. Initialize must run before any part
 * is used, since the constructor leaves both the data manager and the farm record unset.
 */
#include "game/systems/GameSystemData.h"

#include "data/ManagerData.h"
#include "game/systems/GameSystemDataFarm.h"
#include "game/systems/GameSystemDataItems.h"
#include "game/systems/GameSystemDataProgress.h"
#include "game/systems/GameSystemDataUnits.h"
#include "game/systems/GameSystemDataWallet.h"

GameSystemData::GameSystemData()
    : m_wallet(std::make_unique<GameSystemDataWallet>(*this)), m_items(std::make_unique<GameSystemDataItems>(*this)),
      m_farm(std::make_unique<GameSystemDataFarm>(*this)), m_units(std::make_unique<GameSystemDataUnits>(*this)),
      m_progress(std::make_unique<GameSystemDataProgress>(*this))
{
}

// Defined here because unique_ptr needs the complete part types to delete them, and the header
// only declares them.
GameSystemData::~GameSystemData() = default;

void GameSystemData::Initialize()
{
    m_dataManager = &Game::Tables();
    // Must come before the transition below, which reads the farm's index from this record.
    m_mapData = m_dataManager->SaveDataInfo().GetCurrentMapData();
    TransitionAllStorages();
}

UserEnvironmentGameOption& GameSystemData::GameOption() const
{
    return m_dataManager->SaveDataInfo().GameOption();
}

int GameSystemData::GetMapIndex() const
{
    return m_mapData->m_index;
}

int GameSystemData::GetResetCount() const
{
    return m_mapData->GetResetCount();
}

// Rewards whose flight was cut short by leaving the scene arrive here.
void GameSystemData::TransitionAllStorages()
{
    DataGroupSave& save = m_dataManager->SaveDataInfo();
    // Gold is kept for each farm, so this call names one; the other storages are moved without a
    // farm index.
    save.AllTransitionStorageGold(GetMapIndex());
    save.AllTransitionStorageGem();
    save.AllTransitionStorageProductionPoint();
    save.AllTransitionStorageItemBoost();
    save.AllTransitionStorageItemTimeTicket();
}

ManagerData& GameSystemDataPart::GetData() const
{
    return m_data.GetData();
}

int GameSystemDataPart::GetMapIndex() const
{
    return m_data.GetMapIndex();
}

int GameSystemDataPart::GetResetCount() const
{
    return m_data.GetResetCount();
}

const std::shared_ptr<DataSaveMap>& GameSystemDataPart::MapData() const
{
    return m_data.m_mapData;
}

DataGroupSave& GameSystemDataPart::Save() const
{
    return GetData().SaveDataInfo();
}

LocalDataGroup& GameSystemDataPart::Local() const
{
    return GetData().LocalData();
}

DataGroupContents& GameSystemDataPart::Contents() const
{
    return GetData().ContentsInfo();
}

DataGroupItem& GameSystemDataPart::Items() const
{
    return GetData().ItemInfo();
}

DataGroupMap& GameSystemDataPart::Maps() const
{
    return GetData().MapInfo();
}

DataGroupSheepfold& GameSystemDataPart::Pens() const
{
    return GetData().SheepfoldInfo();
}
