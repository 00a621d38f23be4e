/*
 * Gallery scenes for the collection book and the screens around it. The bodies do not run at
 * registration, but when the gallery or the open command calls them with a driver. Most first
 * shape the save through the game's own systems, then turn to a bookmark by tapping as a player
 * would; the frames played by those taps come before the scene's settling time.
 */
#include "game/contents/ContentCollection.h"
#include "game/contents/ContentSkin.h"
#include "game/systems/GameSystemContents.h"
#include "game/systems/GameSystemDataProgress.h"
#include "game/systems/GameSystemDataWallet.h"
#include "playtest/Gallery.h"
#include "shell/screens/ManagerUI.h"
#include "ui/collection/UICollection.h"
#include "ui/collection/UICollectionBuySeed.h"
#include "ui/collection/UICollectionTap.h"
#include "ui/collection/UIEffectGetProduct.h"

namespace {

void TurnTo(Driver& driver, std::string_view bookmark)
{
    Game::Progress().SetAlertCollectProduct(true);
    driver.Tap("TabCollection");
    // Lets the book open before its bookmark is tapped; the shorter wait below does the same for
    // the page.
    driver.Wait(0.5);
    driver.Tap(bookmark);
    driver.Wait(0.2);
}

/// Four paintings hang, three sheep are home, and both visitors are in `state`.
void FillGallery(STORY_STATE state)
{
    DataSaveUserInfo& user = Game::Save().UserData();
    for (const int art : {0, 1, 2, 3, 4})
        Game::Progress().GetSaveArt(art)->isGet = true;
    user.m_currentStoryOldmanIndex = 4;
    user.m_currentStoryGirlIndex = 3;
    user.m_currentStoryOldmanState = user.m_currentStoryGirlState = state;
    user.m_listCatchingStorySheep = std::vector{1100, 1101, 1102};
}

} // namespace

GALLERY_SCENE(UICollectionProduct, .settleSeconds = 1.5)
{
    // Repeats build up stock: product 0 is added twice and product 1 three times, while 9, 11 and
    // 12 stay missing.
    for (const int product : {0, 0, 1, 1, 1, 2, 2, 3, 3, 4, 5, 6, 7, 8, 10, 13})
        Game::Contents().Collection().AddProduct(product, 1);
    TurnTo(driver, "TapProduct");
    driver.Tap("m_btnReward#1");
}

GALLERY_SCENE(UICollectionProduct_locked)
{
    // Closed before the book opens, so that the tap below meets a locked bookmark.
    Game::Save().SetOpenContentState(OpenContentType::WAREHOUSE, false);
    TurnTo(driver, "TapProduct");
    driver.Tap("TapWarehouse");
}

GALLERY_SCENE(UICollectionWarehouse)
{
    ContentSkin& skins = Game::Contents().Skin();
    // The points are added before UpgradeSkin is called on the wagon.
    Game::Wallet().AddProductionPoint(400);
    for (const auto& [type, index] : {std::pair{SKIN_TYPE::WAGON, 2}, {SKIN_TYPE::SHIP, 4}}) {
        skins.GetSkin(type, index);
        skins.ChangeEquipSkin(type, index);
    }
    skins.UpgradeSkin(SKIN_TYPE::WAGON);
    skins.ReduceUpgradeTimeByAds(SKIN_TYPE::WAGON);
    // Written straight into the save, so the ship stands at its maximum beside a wagon whose
    // upgrade has been shortened by one ad.
    skins.GetCurrentSaveSkin(SKIN_TYPE::SHIP)->state = SKIN_STATE::MAX;
    TurnTo(driver, "TapWarehouse");
}

GALLERY_SCENE(UICollectionWarehouse_waiting, .settleSeconds = 2)
{
    ContentSkin& skins = Game::Contents().Skin();
    skins.GetCurrentSaveSkin(SKIN_TYPE::FOOD)->state = SKIN_STATE::COMPLETE;
    // The levels are set before the upgrade, which therefore starts from level 9.
    skins.GetCurrentSaveSkin(SKIN_TYPE::WAGON)->lv = 9;
    skins.GetCurrentSaveSkin(SKIN_TYPE::SHIP)->lv = 9;
    Game::Wallet().AddProductionPoint(100);
    skins.UpgradeSkin(SKIN_TYPE::WAGON);
    // Uses up a full cycle of ads, where the scene above uses one.
    for (int ad = 0; ad < ContentSkin::AdsPerCycle; ++ad)
        skins.ReduceUpgradeTimeByAds(SKIN_TYPE::WAGON);
    TurnTo(driver, "TapWarehouse");
}

GALLERY_SCENE(UINoticeWarehouse)
{
    TurnTo(driver, "TapWarehouse");
    driver.Tap("m_btnInfo");
}

GALLERY_SCENE(UISkinList)
{
    // Two more ships are owned before the list opens, so that it has skins to choose from.
    Game::Contents().Skin().GetSkin(SKIN_TYPE::SHIP, 1);
    Game::Contents().Skin().GetSkin(SKIN_TYPE::SHIP, 2);
    TurnTo(driver, "TapWarehouse");
    driver.Tap("m_btnChange#2");
}

GALLERY_SCENE(UICollectionArt, .settleSeconds = 3.5)
{
    FillGallery(STORY_STATE::PROGRESS);
    TurnTo(driver, "TapArt");
}

GALLERY_SCENE(UICollectionArt_news)
{
    FillGallery(STORY_STATE::OPEN);
    // Has to follow FillGallery, which gives both visitors the same state; the girl stays at OPEN.
    Game::Save().UserData().m_currentStoryOldmanState = STORY_STATE::SUCCESS;
    TurnTo(driver, "TapArt");
}

GALLERY_SCENE(UICollectionArtDetail)
{
    FillGallery(STORY_STATE::OPEN);
    TurnTo(driver, "TapArt");
    driver.Tap("m_btnArt#0");
}

GALLERY_SCENE(UICollectionBuySeed)
{
    OpenUI<UICollectionBuySeed>();
}

GALLERY_SCENE(UICollection)
{
    // Over the book as its tab opens it, which puts the farm's own buttons away.
    driver.Tap("TabCollection");
    driver.Wait(0.5);
    OpenUI<UICollection>({.useAnimation = false, .useBackground = false});
}

GALLERY_SCENE(UIEffectGetProduct, .settleSeconds = 0.5)
{
    // The product is set before the effect opens and is sent. The settling time of 0.5 s takes the
    // picture 30 frames later.
    Game::Progress().SetCreateProduct(Game::Progress().GetTableItemCollect(0));
    OpenUI<UIEffectGetProduct>(OpenOptions::Effect())->SendProduct({0, 2}, {1.4f, -5.8f}, {});
}
