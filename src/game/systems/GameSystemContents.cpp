#include "game/systems/GameSystemContents.h"

#include "data/LocalDataGroup.h"
#include "data/ManagerData.h"
#include "engine/base/Log.h"
#include "game/GameManager.h"
#include "game/contents/BaseGameSystemContents.h"
#include "game/systems/GameSystemData.h"
#include "game/systems/GameSystemRoot.h"
#include "shell/screens/ManagerUI.h"

template <class Module>
void GameSystemContents::StartModule(Ref<Module>& module)
{
    module = GameManager::CreateObject<Module>(GetNode());
    module->Initialize();
}

void GameSystemContents::Initialize()
{
    Log::Debug("[GameSystemContents] Initialize");
    // Later modules use earlier ones while they start.
    // TODO(ContentExpedition): StartModule(m_expedition);
    // TODO(ContentShop): StartModule(m_gameShop);
    // TODO(ContentBoostItem): StartModule(m_boostItem);
    // TODO(ContentGameEvent): StartModule(m_gameEvent);
    // TODO(ContentAchievement): StartModule(m_achievement);
    // TODO(ContentWildAnimal): StartModule(m_wildAnimal);
    // TODO(ContentWorldMap): StartModule(m_worldMap);
    // TODO(ContentOfflineReward): StartModule(m_offlineReward);
    // TODO(ContentSkin): StartModule(m_skin);
    // TODO(ContentCollection): StartModule(m_collection);
    // TODO(ContentQuest): StartModule(m_quest);
    // TODO(ContentStory): StartModule(m_story);
    // TODO(ContentWildFamilySheep): StartModule(m_wildFamilySheep);
    // TODO(ContentDailyAd): StartModule(m_dailyAd);

    // TODO(UIGame): OpenUI<UIGame>({.useAnimation = false, .useBackground = false, .isIgnoreEscape = true});

    LocalDataGroup& local = Game::Tables().LocalData();
    if (local.GetResetComplete()) {
        local.SetIsResetComplete(false);
        ShowResetResult();
    } else {
        StartGame();
        // TODO(UIDialogue): if (Game::Data().CheckTutorialProgress()) open it (Top, no background) with
        // DialogueTutorial
    }

    if (!local.GetIsCheckStartGame()) {
        // TODO(ContentCollection): m_collection->CheckCollectProductAlert();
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
    // TODO(UIResetComplete): open it ({.alpha = 0.8f}) with the farm's index and its reset count - 1, in place of
    // StartGame
    After(Delay, {this, [] { StartGame(); }});
}

void GameSystemContents::Release()
{
    StopAllRoutines();
    // TODO(ContentQuest): release in this order: boostItem, expedition, gameEvent, gameShop, collection, quest,
    // achievement, wildAnimal, wildFamilySheep, worldMap, offlineReward, skin, story, dailyAd (all are
    // BaseGameSystemContents)
    for (BaseGameSystemContents* module : GetNode()->GetComponentsInChildren<BaseGameSystemContents>())
        module->Release();
}
