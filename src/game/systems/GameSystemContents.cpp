/*
 * Starts the progression modules in a fixed order, opens the main screen over them, and then takes
 * one of two ways into play. After a farm reset it shows the result screen and leaves the start to
 * that screen; otherwise it starts the game at once and plays the tutorial if one is due. Release
 * undoes this: pending routines stop first, then the screen closes, then the modules are released.
 */
#include "game/systems/GameSystemContents.h"

#include "data/LocalDataGroup.h"
#include "data/ManagerData.h"
#include "engine/base/Log.h"
#include "game/GameManager.h"
#include "game/contents/BaseGameSystemContents.h"
#include "game/contents/ContentAchievement.h"
#include "game/contents/ContentBoostItem.h"
#include "game/contents/ContentCollection.h"
#include "game/contents/ContentDailyAd.h"
#include "game/contents/ContentExpedition.h"
#include "game/contents/ContentGameEvent.h"
#include "game/contents/ContentOfflineReward.h"
#include "game/contents/ContentQuest.h"
#include "game/contents/ContentShop.h"
#include "game/contents/ContentSkin.h"
#include "game/contents/ContentStory.h"
#include "game/contents/ContentWildAnimal.h"
#include "game/contents/ContentWildFamilySheep.h"
#include "game/contents/ContentWorldMap.h"
#include "game/systems/GameSystemData.h"
#include "game/systems/GameSystemDataProgress.h"
#include "game/systems/GameSystemRoot.h"
#include "shell/screens/ManagerUI.h"
#include "ui/main/UIGame.h"
#include "ui/story/UIDialogue.h"
#include "ui/worldmap/UIResetComplete.h"

template <class Module>
void GameSystemContents::StartModule(Ref<Module>& module)
{
    // The field is set before the module's Initialize runs, so a module can already be reached
    // through its accessor while it starts.
    module = GameManager::CreateObject<Module>(GetNode());
    module->Initialize();
}

void GameSystemContents::Initialize()
{
    Log::Debug("[GameSystemContents] Initialize");
    // Later modules use earlier ones while they start.
    StartModule(m_expedition);
    StartModule(m_gameShop);
    StartModule(m_boostItem);
    StartModule(m_gameEvent);
    StartModule(m_achievement);
    StartModule(m_wildAnimal);
    StartModule(m_worldMap);
    StartModule(m_offlineReward);
    StartModule(m_skin);
    StartModule(m_collection);
    StartModule(m_quest);
    StartModule(m_story);
    StartModule(m_wildFamilySheep);
    StartModule(m_dailyAd);

    // Opened after the last module has started, since the screen may ask for any of them.
    OpenUI<UIGame>({.useAnimation = false, .useBackground = false, .isIgnoreEscape = true});

    LocalDataGroup& local = Game::Tables().LocalData();
    if (local.GetResetComplete()) {
        // Cleared before the result is shown, so the next start of the scene takes the normal
        // path.
        local.SetIsResetComplete(false);
        ShowResetResult();
    } else {
        StartGame();
        if (Game::Progress().CheckTutorialProgress())
            UIDialogue::PlayTutorial();
    }

    // A saved flag limits this check to starts where it is not yet set; it is set straight
    // afterwards.
    if (!local.GetIsCheckStartGame()) {
        m_collection->CheckCollectProductAlert();
        local.SetIsCheckStartGame();
    }
}

void GameSystemContents::StartGame()
{
    constexpr float ZoomDelay = 1;
    Game::Root().ShowZoomInEffect(ZoomDelay);
    Game::Manager().EventGameStart.SendEventNotice();
}

void GameSystemContents::ShowResetResult()
{
    constexpr double Delay = 0.4;
    Managers::UI()->SetBackground(DisplayLayerType::Global);
    const auto show = [] {
        // The farm and the count are read when the delay ends. The count already includes the
        // reset just made, so after the first reset SetData receives 0.
        OpenUI<UIResetComplete>({.alpha = 0.8f})->SetData(Game::Data().GetMapIndex(), Game::Data().GetResetCount() - 1);
    };
    After(Delay, {this, show});
}

void GameSystemContents::Release()
{
    // Stops the delayed result screen too, if the scene is left before it opens.
    StopAllRoutines();
    CloseUI<UIGame>();
    const std::initializer_list<BaseGameSystemContents*> modules{
        m_boostItem.Get(),     m_expedition.Get(),  m_gameEvent.Get(),  m_gameShop.Get(),        m_collection.Get(),
        m_quest.Get(),         m_achievement.Get(), m_wildAnimal.Get(), m_wildFamilySheep.Get(), m_worldMap.Get(),
        m_offlineReward.Get(), m_skin.Get(),        m_story.Get(),      m_dailyAd.Get()};
    // The null test lets Release run even when Initialize has not created the modules.
    for (BaseGameSystemContents* module : modules)
        if (module)
            module->Release();
}
