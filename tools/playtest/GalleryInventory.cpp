/*
 * Brings the inventory, ad boosts and settings into a known state and opens them by tapping the
 * game's own buttons. Items and ad time go in before the tap, so that the screen opens on them.
 * AddADBoostTime counts in seconds. The offline and waiting looks come from a service that is set
 * to fail before the ad boost tab is tapped.
 */
#include "game/systems/GameSystemDataItems.h"
#include "platform/desktop/StandIn.h"
#include "playtest/Gallery.h"
#include "ui/settings/UILoading.h"

namespace {

/// Every kind of boost is in force, and the inventory holds a little of everything.
void OpenRichInventory(Driver& driver)
{
    constexpr int RunningBoosts[] = {22, 66};
    constexpr int OwnedBoosts[] = {43, 126, DataGroupSave::UnlimitedDoubleIndex};
    for (const int boost : RunningBoosts) {
        // Adding one and taking it away again uses the boost up: the stock ends where it began and
        // the boost runs. The owned ones below are only added, so they stay in stock.
        Game::Items().AddItemBoost(boost, 1);
        Game::Items().AddItemBoost(boost, -1);
    }
    for (const int boost : OwnedBoosts)
        Game::Items().AddItemBoost(boost, 1);
    Game::Items().AddItemBoost(1, -2);
    Game::Items().AddItemBoost(2, -2);
    Game::Items().AddADBoostTime(7200);
    driver.Set("map.0.m_resetCount", "1");
    driver.Tap("TabInventory");
}

void WatchAd(Driver& driver)
{
    constexpr double AdSeconds = 6;
    // The ad has to play out before Back can close it; the last second lets the result appear.
    driver.Wait(AdSeconds);
    driver.Back();
    driver.Wait(1);
}

} // namespace

GALLERY_SCENE(UIInventoryItem)
{
    OpenRichInventory(driver);
}

GALLERY_SCENE(UIInventoryItem_empty, .start = Start::Farm)
{
    driver.Tap("TabInventory");
}

GALLERY_SCENE(UIInventoryBoostInfo)
{
    OpenRichInventory(driver);
    driver.Tap("m_buttonInfo");
}

GALLERY_SCENE(UIInventoryBoostInfo_none, .start = Start::Farm)
{
    driver.Tap("TabInventory");
    driver.Tap("m_buttonInfo");
}

GALLERY_SCENE(UIInventoryItemUse)
{
    driver.Tap("TabInventory");
    driver.Tap("m_buttonUse");
}

GALLERY_SCENE(UIInventoryItemUse_ticket, .start = Start::Farm)
{
    Game::Items().AddItemTimeTicket(2, 1);
    driver.Tap("TabInventory");
    driver.Tap("m_buttonUse");
}

GALLERY_SCENE(UIADBoost)
{
    // 9 * 3600 is 32,400 seconds, or nine hours, well under the 22 from which the tab counts as
    // full.
    Game::Items().AddADBoostTime(9 * 3600);
    driver.Tap("TabAdBoost");
}

GALLERY_SCENE(UIADBoost_free, .start = Start::Farm)
{
    driver.Tap("TabAdBoost");
}

GALLERY_SCENE(UIDailyADReward)
{
    driver.Set("dailyAd.m_currentIndex", "1");
    driver.Tap("m_buttonDailyAd");
}

GALLERY_SCENE(UIDailyADReward_result)
{
    driver.Set("dailyAd.m_currentIndex", "2");
    driver.Tap("m_buttonDailyAd");
    driver.Tap("m_buttonShowAd");
    WatchAd(driver);
}

GALLERY_SCENE(UISetting)
{
    driver.Tap("m_buttonSetting");
    driver.Tap("m_btnSave");
    // Saving answers with a notice; Back closes it and leaves the settings open.
    driver.Until("UINoticePopup");
    driver.Back();
}

GALLERY_SCENE(UILoading)
{
    UILoading::Show();
}

/// From 22 hours on there is no room for two more.
GALLERY_SCENE(UIADBoost_full)
{
    Game::Items().AddADBoostTime(23 * 3600);
    driver.Tap("TabAdBoost");
}

GALLERY_SCENE(UIADBoost_offline)
{
    driver.SetService("network", StandInMode::fail);
    driver.Tap("TabAdBoost");
}

/// An ad that fails leaves none loaded for the next tap.
GALLERY_SCENE(UIADBoost_waiting)
{
    driver.SetService("ads", StandInMode::fail);
    driver.Tap("TabAdBoost");
    driver.Tap("m_buttonShow");
    driver.Wait(10);
}
