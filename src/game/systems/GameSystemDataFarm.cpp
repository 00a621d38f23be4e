/*
 * Creates the records of a farm's factory, wastelands and pens the first time they are asked for,
 * and moves farms through their states. An empty list marks a new farm, so the getters can write
 * to the save. A next farm goes from CLOSE to OPEN_ENABLE when the last pen is opened, and from
 * there to OPEN, each step guarded by the state before it. A reset either changes the data in
 * place or also tears down and reloads the game scene.
 */
#include "game/systems/GameSystemDataFarm.h"
#include "data/ManagerData.h"
#include "data/tables/DataGroupSheep.h"
#include "game/GameManager.h"
#include "game/contents/ContentOfflineReward.h"
#include "game/systems/GameSystemContents.h"
#include "game/systems/GameSystemData.h"
#include "game/systems/GameSystemDataItems.h"
#include "game/systems/GameSystemDataProgress.h"
#include "game/systems/GameSystemDataUnits.h"
#include "game/systems/GameSystemNotice.h"
#include "shell/Managers.h"
#include "shell/services/AnalyticsManager.h"

namespace {

// Both are given once, with the first pens of farm 0 before any reset.
constexpr int StartingGold = 300;
constexpr int StartingGems = 10;

} // namespace

std::shared_ptr<DataSaveFactory> GameSystemDataFarm::GetFactoryData()
{
    if (!MapData()->m_factoryData) {
        MapData()->m_factoryData = std::make_shared<DataSaveFactory>();
        MapData()->m_factoryData->m_eventState = EventFactoryState::Appear;
    }
    return MapData()->m_factoryData;
}

const RecordList<DataSaveWasteland>& GameSystemDataFarm::GetAllWastelandData()
{
    using enum EventWastelandState;
    // A new farm gets three wastelands, indexed 0 to 2, of which only the first is open.
    if (MapData()->m_listWastelandData.empty())
        for (const EventWastelandState state : {Open, Close, Close})
            CreateWastelandData(state);
    return MapData()->m_listWastelandData;
}

std::shared_ptr<DataSaveWasteland> GameSystemDataFarm::CreateWastelandData(EventWastelandState state)
{
    auto& wastelands = MapData()->m_listWastelandData.Ensure();
    const auto record = std::make_shared<DataSaveWasteland>();
    // Taken before the record is appended, so the index equals its position in the list: the first
    // record gets 0.
    record->m_index = static_cast<int>(wastelands.size());
    record->m_mapIndex = GetMapIndex();
    record->m_eventState = state;
    record->m_sheepType =
        static_cast<SheepType>(GetData().SheepInfo().GetSheepOrderInfo(GetMapIndex(), record->m_index).sheep_index);
    return wastelands.emplace_back(record);
}

const RecordList<DataSaveSheepfold>& GameSystemDataFarm::GetAllSheepfoldData()
{
    if (MapData()->m_listSheepfoldData.empty())
        CreateFirstGroup();
    return MapData()->m_listSheepfoldData;
}

void GameSystemDataFarm::CreateFirstGroup()
{
    // The first pen has to exist before the steps below, which need its sheep type and its index.
    const auto first = CreateSheepfoldData(SheepfoldType::Top, EventSheepfoldState::Appear);
    CollectSheep(static_cast<int>(first->m_sheepType));
    // The free first pen counts as a purchase, so a quest to buy pens is credited with it.
    Game::Progress().AddQuestValue(QuestType::Purchase_Sheepfold, 1);
    // Later farms, and farm 0 after a reset, get their first pens without gold, gems or a dog.
    if (GetMapIndex() == 0 && GetResetCount() == 0) {
        MapData()->m_gold += StartingGold;
        Save().AddGem(StartingGems);
        Game::Units().SetEquipSheepdog(true, Game::Units().CreateFirstFreeSheepdogData()->m_id, first->m_index);
    }
    CreateSheepfoldData(SheepfoldType::Middle, EventSheepfoldState::Lock);
    CreateSheepfoldData(SheepfoldType::Bottom, EventSheepfoldState::Close);
}

// Adds the next three pens. Unlike the first group, its top pen starts locked instead of
// appearing. Braces evaluate their entries from left to right, so top, middle and bottom get
// consecutive indexes.
RecordList<DataSaveSheepfold> GameSystemDataFarm::CreateGroupSheepfoldData()
{
    return {CreateSheepfoldData(SheepfoldType::Top, EventSheepfoldState::Lock),
            CreateSheepfoldData(SheepfoldType::Middle, EventSheepfoldState::Close),
            CreateSheepfoldData(SheepfoldType::Bottom, EventSheepfoldState::Close)};
}

std::shared_ptr<DataSaveSheepfold> GameSystemDataFarm::CreateSheepfoldData(SheepfoldType type,
                                                                           EventSheepfoldState state)
{
    auto& pens = MapData()->m_listSheepfoldData.Ensure();
    const auto record = std::make_shared<DataSaveSheepfold>();
    record->m_index = static_cast<int>(pens.size());
    record->m_mapIndex = GetMapIndex();
    record->m_sheepfoldType = type;
    record->m_eventState = state;
    // Integer division groups neighbouring pens: each index below SheepfoldsPerWasteland gives
    // wasteland 0, and the next one starts wasteland 1.
    record->m_wastelandIndex = record->m_index / DataGroupSheepfold::SheepfoldsPerWasteland;
    // Only the farm's very first pen starts with a sheep.
    record->m_sheepCount = record->m_index == 0 ? 1 : 0;
    // Looks for the sheep of this pen, then of the pens before it, and takes the first row found.
    // If pen 4 has no row but pen 3 has one, pen 4 gets the sheep of pen 3. With no row down to
    // pen 0, the type keeps its default.
    for (int index = record->m_index; index >= 0; --index) {
        if (const auto* order = GetData().SheepInfo().GetSheepOrderInfoBySheepfoldIndex(GetMapIndex(), index)) {
            record->m_sheepType = static_cast<SheepType>(order->sheep_index);
            break;
        }
    }
    return pens.emplace_back(record);
}

bool GameSystemDataFarm::CollectSheep(int sheepIndex)
{
    if (Save().CheckCollectedSheep(GetMapIndex(), sheepIndex))
        return false;
    Save().SetCollectSheepData(GetMapIndex(), GameUnitType::Collection_Sheep, sheepIndex);
    return true;
}

void GameSystemDataFarm::SetMapState(int mapIndex, MAP_STATE state)
{
    if (const auto farm = GetMapData(mapIndex))
        farm->SetMapSate(state);
}

void GameSystemDataFarm::SetOpenEnableNextMap(int openedSheepfoldIndex)
{
    const auto next = GetMapData(GetMapIndex() + 1);
    // With MaxSheepfold at 30, only pen index 29 gets past the first test. There is no next farm
    // after the last one, and a farm that has already left CLOSE must not be set back to
    // OPEN_ENABLE.
    if (openedSheepfoldIndex < GameSystemData::MaxSheepfold - 1 || !next || next->m_state != MAP_STATE::CLOSE)
        return;
    next->SetMapSate(MAP_STATE::OPEN_ENABLE);
    Game::Notice().NoticeChangeMapState.SendEventNotice(next);
}

void GameSystemDataFarm::SetOpenMap(int mapIndex)
{
    const auto farm = GetMapData(mapIndex);
    const TableMapCost* row = GetMapTable(mapIndex);
    // The state test also makes the reward a single one: once the farm is OPEN, a second call ends
    // here.
    if (!farm || !row || farm->m_state != MAP_STATE::OPEN_ENABLE)
        return;
    farm->SetMapSate(MAP_STATE::OPEN);
    Game::Items().AddItemBoost(row->open_reward_boost, 1);
    Game::Contents().OfflineReward().SetOfflineTime(mapIndex);
    Game::Notice().NoticeChangeMapState.SendEventNotice(farm);
    AnalyticsManager::Instance()->GetItem(ITEM_TYPE::Boost, ITEM_PLACE_01::Reward, ITEM_PLACE_02::MapOpen,
                                          row->open_reward_boost, 1);
}

void GameSystemDataFarm::SetMapReset(int index, bool isReloadScene)
{
    const auto farm = GetMapData(index);
    // With 5 resets done, the call returns before anything changes.
    if (!farm || farm->GetResetCount() >= GameSystemData::MaxResetCount)
        return;
    // Without a reload the scene stays alive, so the notice has to tell it about the reset.
    if (!isReloadScene) {
        Save().SetResetData(index);
        Game::Notice().NoticeChangeMapState.SendEventNotice(farm);
        return;
    }
    Game::Contents().OfflineReward().SetOfflineTime();
    Save().SetMapMoveChangeData(index);
    // Before the release, whose flush would otherwise store the paid price without the reset.
    Save().SetResetData(index);
    // The scene's systems are released here, so nothing but the loading of the new scene may
    // follow.
    Game::Manager().Release();
    Managers::Scene()->LoadScene(SceneType::Scene_Game);
}
