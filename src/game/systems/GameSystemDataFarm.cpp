#include "data/tables/DataGroupSheep.h"
#include "game/GameManager.h"
#include "game/contents/ContentOfflineReward.h"
#include "game/systems/GameSystemContents.h"
#include "game/systems/GameSystemData.h"
#include "game/systems/GameSystemNotice.h"
#include "shell/Managers.h"
#include "shell/services/AnalyticsManager.h"

namespace {

constexpr int StartingGold = 300;
constexpr int StartingGems = 10;

} // namespace

std::shared_ptr<DataSaveFactory> GameSystemData::GetFactoryData()
{
    if (!m_mapData->m_factoryData) {
        m_mapData->m_factoryData = std::make_shared<DataSaveFactory>();
        m_mapData->m_factoryData->m_eventState = EventFactoryState::Appear;
    }
    return m_mapData->m_factoryData;
}

const RecordList<DataSaveWasteland>& GameSystemData::GetAllWastelandData()
{
    using enum EventWastelandState;
    if (m_mapData->m_listWastelandData.empty())
        for (const EventWastelandState state : {Open, Close, Close})
            CreateWastelandData(state);
    return m_mapData->m_listWastelandData;
}

std::shared_ptr<DataSaveWasteland> GameSystemData::CreateWastelandData(EventWastelandState state)
{
    auto& wastelands = m_mapData->m_listWastelandData.Ensure();
    const auto record = std::make_shared<DataSaveWasteland>();
    record->m_index = static_cast<int>(wastelands.size());
    record->m_mapIndex = GetMapIndex();
    record->m_eventState = state;
    record->m_sheepType =
        static_cast<SheepType>(GetData().SheepInfo().GetSheepOrderInfo(GetMapIndex(), record->m_index).sheep_index);
    return wastelands.emplace_back(record);
}

const RecordList<DataSaveSheepfold>& GameSystemData::GetAllSheepfoldData()
{
    if (m_mapData->m_listSheepfoldData.empty())
        CreateFirstGroup();
    return m_mapData->m_listSheepfoldData;
}

void GameSystemData::CreateFirstGroup()
{
    const auto first = CreateSheepfoldData(SheepfoldType::Top, EventSheepfoldState::Appear);
    CollectSheep(static_cast<int>(first->m_sheepType));
    AddQuestValue(QuestType::Purchase_Sheepfold, 1);
    if (GetMapIndex() == 0 && GetResetCount() == 0) {
        m_mapData->m_gold += StartingGold;
        Save().AddGem(StartingGems);
        SetEquipSheepdog(true, CreateFirstFreeSheepdogData()->m_id, first->m_index);
    }
    CreateSheepfoldData(SheepfoldType::Middle, EventSheepfoldState::Lock);
    CreateSheepfoldData(SheepfoldType::Bottom, EventSheepfoldState::Close);
}

RecordList<DataSaveSheepfold> GameSystemData::CreateGroupSheepfoldData()
{
    return {CreateSheepfoldData(SheepfoldType::Top, EventSheepfoldState::Lock),
            CreateSheepfoldData(SheepfoldType::Middle, EventSheepfoldState::Close),
            CreateSheepfoldData(SheepfoldType::Bottom, EventSheepfoldState::Close)};
}

std::shared_ptr<DataSaveSheepfold> GameSystemData::CreateSheepfoldData(SheepfoldType type, EventSheepfoldState state)
{
    auto& pens = m_mapData->m_listSheepfoldData.Ensure();
    const auto record = std::make_shared<DataSaveSheepfold>();
    record->m_index = static_cast<int>(pens.size());
    record->m_mapIndex = GetMapIndex();
    record->m_sheepfoldType = type;
    record->m_eventState = state;
    record->m_wastelandIndex = record->m_index / DataGroupSheepfold::SheepfoldsPerWasteland;
    record->m_sheepCount = record->m_index == 0 ? 1 : 0;
    for (int index = record->m_index; index >= 0; --index) {
        if (const auto* order = GetData().SheepInfo().GetSheepOrderInfoBySheepfoldIndex(GetMapIndex(), index)) {
            record->m_sheepType = static_cast<SheepType>(order->sheep_index);
            break;
        }
    }
    return pens.emplace_back(record);
}

bool GameSystemData::CollectSheep(int sheepIndex)
{
    if (Save().CheckCollectedSheep(GetMapIndex(), sheepIndex))
        return false;
    Save().SetCollectSheepData(GetMapIndex(), GameUnitType::Collection_Sheep, sheepIndex);
    return true;
}

void GameSystemData::SetMapState(int mapIndex, MAP_STATE state)
{
    if (const auto farm = GetMapData(mapIndex))
        farm->SetMapSate(state);
}

void GameSystemData::SetOpenEnableNextMap(int openedSheepfoldIndex)
{
    const auto next = GetMapData(GetMapIndex() + 1);
    if (openedSheepfoldIndex < MaxSheepfold - 1 || !next || next->m_state != MAP_STATE::CLOSE)
        return;
    next->SetMapSate(MAP_STATE::OPEN_ENABLE);
    Game::Notice().NoticeChangeMapState.SendEventNotice(next);
}

void GameSystemData::SetOpenMap(int mapIndex)
{
    const auto farm = GetMapData(mapIndex);
    const TableMapCost* row = GetMapTable(mapIndex);
    if (!farm || !row || farm->m_state != MAP_STATE::OPEN_ENABLE)
        return;
    farm->SetMapSate(MAP_STATE::OPEN);
    AddItemBoost(row->open_reward_boost, 1);
    Game::Contents().OfflineReward().SetOfflineTime(mapIndex);
    Game::Notice().NoticeChangeMapState.SendEventNotice(farm);
    AnalyticsManager::Instance()->GetItem(ITEM_TYPE::Boost, ITEM_PLACE_01::Reward, ITEM_PLACE_02::MapOpen,
                                          row->open_reward_boost, 1);
}

void GameSystemData::SetMapReset(int index, bool isReloadScene)
{
    const auto farm = GetMapData(index);
    if (!farm || farm->GetResetCount() >= MaxResetCount)
        return;
    if (!isReloadScene) {
        Save().SetResetData(index);
        Game::Notice().NoticeChangeMapState.SendEventNotice(farm);
        return;
    }
    Game::Contents().OfflineReward().SetOfflineTime();
    Save().SetMapMoveChangeData(index);
    // Before the release, whose flush would otherwise store the paid price without the reset.
    Save().SetResetData(index);
    Game::Manager().Release();
    Managers::Scene()->LoadScene(SceneType::Scene_Game);
}
