/*
 * Starts the systems of a game scene in a fixed order, hands them out through Game's static
 * accessors, and releases them in a different order. Initialize publishes the manager before the
 * first system starts, so the systems can reach each other through Game while they start. Pause,
 * resume and quit come in through the session registration, which lasts from the end of Initialize
 * to the start of Release.
 */
#include "game/GameManager.h"

#include "data/ManagerData.h"
#include "data/save/DataGroupSave.h"
#include "engine/base/Time.h"
#include "game/contents/ContentOfflineReward.h"
#include "game/systems/GameSystemBoard.h"
#include "game/systems/GameSystemContents.h"
#include "game/systems/GameSystemData.h"
#include "game/systems/GameSystemDataFarm.h"
#include "game/systems/GameSystemDataItems.h"
#include "game/systems/GameSystemDataProgress.h"
#include "game/systems/GameSystemDataUnits.h"
#include "game/systems/GameSystemDataWallet.h"
#include "game/systems/GameSystemInGame.h"
#include "game/systems/GameSystemMaker.h"
#include "game/systems/GameSystemNotice.h"
#include "game/systems/GameSystemPool.h"
#include "game/systems/GameSystemRoot.h"
#include "game/systems/GameSystemTimer.h"
#include "shell/Managers.h"
#include "shell/screens/ManagerUI.h"
#include "shell/sound/ManagerSound.h"

REGISTER_COMPONENT(GameManager);

namespace {

/// Unlike the singleton's lookup, this still answers while the application quits.
struct CurrentGame {
    Ref<GameManager> manager;
};

} // namespace

/// Takes the system from the scene, or creates it when the scene has none.
template <class System>
void GameManager::StartSystem(Ref<System>& system)
{
    system = GetNode()->GetComponentInChildren<System>();
    if (!system)
        system = CreateObject<System>(GetNode());
    // The reference is already set, so a system can be reached through Game during its own
    // Initialize.
    system->Initialize();
}

void GameManager::Initialize()
{
    if (m_isInit)
        return;
    Singleton::Initialize();
    Engine::Service<CurrentGame>().manager = this;
    m_isRunning = true;
    Managers::Sound()->SetPitchBGM(1);
    Time::SetScale(1);

    DataGroupSave& save = Managers::Data()->SaveDataInfo();
    // Comes before the systems start, so that none of them reads the farm unrepaired.
    save.RepairFarm(save.GetCurrentMapIndex());
    // The order matters: a system that is starting can reach those started above it, while the
    // references to those below are still empty.
    StartSystem(m_data);
    StartSystem(m_maker);
    StartSystem(m_timer);
    StartSystem(m_notice);
    StartSystem(m_root);
    StartSystem(m_pool);
    StartSystem(m_ingame);
    StartSystem(m_board);
    m_data->Wallet().GetMapProductPerSecond();
    StartSystem(m_contents);
    m_root->CheckAllOnVisableScreen(false, true);
    // Registered last, because the session callbacks use m_contents.
    Managers::Scene()->SetGameSession(this);
}

void GameManager::Release()
{
    if (!m_isRunning)
        return;
    Managers::Scene()->SetGameSession(nullptr);
    // Saves while the systems are still up, and closes the screens below before the systems that
    // they may use are released.
    Game::Tables().DataSaveAll();
    using enum DisplayLayerType;
    for (const DisplayLayerType layer : {Local_Back, Local_Effect, Local_Front, Local_Game})
        Managers::UI()->CloseAll(layer);

    // Not the reverse of the starting order. The notice system goes last, so the others can still
    // reach it while they release.
    const std::initializer_list<BaseGameSystem*> systems{m_ingame, m_maker, m_timer,    m_board, m_data,
                                                         m_root,   m_pool,  m_contents, m_notice};
    for (BaseGameSystem* system : systems)
        system->Release();
    // Cleared after the loop, so Game::IsRunning() stays true for code that runs during the
    // releases.
    m_isRunning = false;
}

void GameManager::OnSessionPause()
{
    m_contents->OfflineReward().SetOfflineTime();
}

void GameManager::OnSessionResume()
{
    m_contents->OfflineReward().CheckOfflineReward();
}

void GameManager::OnSessionQuit()
{
    // Must precede Release, which releases the contents that the pause needs.
    OnSessionPause();
    Release();
}

bool Game::IsRunning()
{
    // The reference is empty until a manager starts to initialise. The flag covers the time after
    // Release, when the manager may still exist.
    const GameManager* manager = Engine::Service<CurrentGame>().manager;
    return manager && manager->m_isRunning;
}

GameManager& Game::Manager()
{
    // Requires that a GameManager has begun its Initialize, as do the system accessors below,
    // which go through here. IsRunning can be asked without one.
    return *Engine::Service<CurrentGame>().manager;
}

GameSystemData& Game::Data()
{
    return *Manager().m_data;
}

GameSystemDataWallet& Game::Wallet()
{
    return Data().Wallet();
}

GameSystemDataItems& Game::Items()
{
    return Data().Items();
}

GameSystemDataFarm& Game::Farm()
{
    return Data().Farm();
}

GameSystemDataUnits& Game::Units()
{
    return Data().Units();
}

GameSystemDataProgress& Game::Progress()
{
    return Data().Progress();
}

GameSystemNotice& Game::Notice()
{
    return *Manager().m_notice;
}

GameSystemMaker& Game::Maker()
{
    return *Manager().m_maker;
}

GameSystemTimer& Game::Timer()
{
    return *Manager().m_timer;
}

GameSystemRoot& Game::Root()
{
    return *Manager().m_root;
}

GameSystemPool& Game::Pool()
{
    return *Manager().m_pool;
}

GameSystemInGame& Game::InGame()
{
    return *Manager().m_ingame;
}

GameSystemBoard& Game::Board()
{
    return *Manager().m_board;
}

GameSystemContents& Game::Contents()
{
    return *Manager().m_contents;
}

ManagerData& Game::Tables()
{
    // Does not go through Manager(), so this and Save() also work before the game's systems exist.
    return *ManagerData::Instance();
}

DataGroupSave& Game::Save()
{
    return Tables().SaveDataInfo();
}
