/*
 * Shows the world map, farm resets and expeditions. ResetFarm carries out a real reset, and the
 * scenes built on it walk on through the popups that follow by pressing Back. Expedition scenes
 * change trips through Trip, which hands out the saved trip itself and not a copy, and open the
 * harbour with ShowHarbour. ShowBox goes one step further and opens a reward box with given
 * contents.
 */
#include "data/ManagerData.h"
#include "game/contents/ContentExpedition.h"
#include "game/systems/GameSystemContents.h"
#include "game/systems/GameSystemDataFarm.h"
#include "game/systems/GameSystemDataProgress.h"
#include "game/systems/GameSystemDataWallet.h"
#include "playtest/Gallery.h"
#include "shell/screens/ManagerUI.h"
#include "ui/expedition/UIExpedition.h"
#include "ui/expedition/UIExpeditionReward.h"
#include "ui/worldmap/FarmReset.h"
#include "ui/worldmap/UIOpenMap.h"
#include "ui/worldmap/UIReset.h"
#include "ui/worldmap/UIResetList.h"
#include "ui/worldmap/UIWorldMap.h"

namespace {

void MakeResetAffordable()
{
    // The price is added on top of what is held, so the wallet covers it: 200 gold and a price of
    // 1,000 give 1,200.
    Game::Wallet().AddGold(FarmReset::PriceFor(*Game::Farm().GetCurrentMapData()));
}

void ResetFarm(Driver& driver)
{
    MakeResetAffordable();
    FarmReset::Perform(*Game::Farm().GetCurrentMapData());
    // Waiting for the completion popup keeps a caller's next Back from coming too early.
    driver.Until("UIResetComplete");
}

DataSaveExpedition& Trip(EXPEDITION_TYPE type)
{
    return *Game::Progress().GetDataSaveExpedition(type);
}

void ShowHarbour()
{
    // Deals with the guide first, so that the harbour opens without it; UIExpeditionGuide leaves
    // this call out to show the guide.
    Game::Progress().ShowExpeditionGuide();
    OpenUI<UIExpedition>();
}

void ShowBox(std::initializer_list<DataExpeditionReward> rewards)
{
    ShowHarbour();
    // The rewards are copied into shared objects because the list outlives the argument, and they
    // are appended to whatever it holds. The popup opens after that and finds them there.
    for (const DataExpeditionReward& reward : rewards)
        Game::Tables().LocalData().GetListRewardExpedition().push_back(std::make_shared<DataExpeditionReward>(reward));
    OpenUI<UIExpeditionReward>()->SetData(EXPEDITION_TYPE::EXPEDITION_GEM_50);
}

} // namespace

GALLERY_SCENE(UIWorldMap, .start = Start::Full, .settleSeconds = 14)
{
    driver.Tap("TabWorldMap");
}

GALLERY_SCENE(UIWorldMap_clouds, .settleSeconds = 3)
{
    driver.Tap("TabWorldMap");
    GetUI<UIWorldMap>()->GetNode()->GetComponentInChildren<ScrollView>()->SetVerticalNormalizedPosition(0.7f);
}

GALLERY_SCENE(UIWorldMap_north)
{
    driver.Set("map.2.m_state", "COMPLETE");
    driver.Set("map.2.m_resetCount", "3");
    driver.Set("map.3.m_state", "OPEN");
    driver.Tap("TabWorldMap");
    // 1 is the end of the scroll range, against 0.7 for the clouds.
    GetUI<UIWorldMap>()->GetNode()->GetComponentInChildren<ScrollView>()->SetVerticalNormalizedPosition(1);
}

GALLERY_SCENE(UICompleteMap)
{
    OpenUI<UICompleteMap>();
}

GALLERY_SCENE(UIOpenMap)
{
    OpenUI<UIOpenMap>()->SetData(*Game::Farm().GetMapTable(1));
}

GALLERY_SCENE(UIOpenMapReward)
{
    OpenUI<UIOpenMapReward>()->SetData(*Game::Farm().GetMapTable(1));
}

GALLERY_SCENE(UIResetList)
{
    driver.Set("map.1.m_resetCount", "5");
    driver.Set("map.2.m_resetCount", "2");
    MakeResetAffordable();
    OpenUI<UIResetList>();
}

GALLERY_SCENE(UIReset)
{
    MakeResetAffordable();
    OpenUI<UIReset>({.alpha = 0.9f})->SetData(0, 0);
}

GALLERY_SCENE(UIResetComplete)
{
    ResetFarm(driver);
}

GALLERY_SCENE(UICollectBadgeGetMedal)
{
    ResetFarm(driver);
    driver.Back();
}

GALLERY_SCENE(UIEffectGetBadge, .settleSeconds = 1.2)
{
    driver.Set("map.0.m_resetCount", "4");
    ResetFarm(driver);
    // The first Back leads from the completed reset to the medal, as in the scene above, and the
    // second on to the badge.
    driver.Back();
    driver.Back();
}

GALLERY_SCENE(UIExpedition)
{
    Trip(EXPEDITION_TYPE::EXPEDITION_GEM_10).m_state = EXPEDITION_STATE::ENABLE;
    ShowHarbour();
}

GALLERY_SCENE(UIExpedition_atSea, .settleSeconds = 5)
{
    ShowHarbour();
    // The trips are sent while the harbour is open; the clock then moves 200 seconds, so that they
    // are seen under way.
    for (const EXPEDITION_TYPE type :
         {EXPEDITION_TYPE::EXPEDITION_FREE, EXPEDITION_TYPE::EXPEDITION_GEM_10, EXPEDITION_TYPE::EXPEDITION_GEM_50}) {
        Trip(type).m_state = EXPEDITION_STATE::OPEN;
        Game::Contents().Expedition().SendExpedition(Trip(type));
    }
    driver.MoveDeviceClock(200);
}

GALLERY_SCENE(UIExpedition_back, .start = Start::Farm)
{
    driver.Save().CheckExpeditionData();
    // The three trips get three different conditions: complete, opened through the expedition
    // content, and disabled.
    Trip(EXPEDITION_TYPE::EXPEDITION_FREE).m_state = EXPEDITION_STATE::COMEPLTE;
    Game::Contents().Expedition().OpenExpedition(EXPEDITION_TYPE::EXPEDITION_GEM_10);
    Trip(EXPEDITION_TYPE::EXPEDITION_GEM_50).m_state = EXPEDITION_STATE::DISABLE;
    ShowHarbour();
}

GALLERY_SCENE(UIExpeditionGuide)
{
    OpenUI<UIExpedition>();
}

GALLERY_SCENE(UIExpeditionReward)
{
    ShowBox({{EXPEDITION_REWARD_TYPE::GEM, 3}, {EXPEDITION_REWARD_TYPE::COIN, 600}});
}

GALLERY_SCENE(UIExpeditionReward_complete)
{
    using enum EXPEDITION_REWARD_TYPE;
    // The named list keeps its elements until the scene ends, so its size can still count the taps
    // below: five rewards make five taps, a second apart.
    const std::initializer_list<DataExpeditionReward> rewards = {
        {COIN, 600}, {GEM, 3}, {TIMETICKET, 2}, {BOOST, 21}, {ART, 4}};
    ShowBox(rewards);
    for (std::size_t tap = 0; tap < rewards.size(); ++tap) {
        driver.Tap("UIExpeditionReward/m_btnBox");
        driver.Wait(1);
    }
}
