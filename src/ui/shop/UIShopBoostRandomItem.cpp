/*
 * Runs the two random boost cells, one paid for with a rewarded ad and one with gems. SetData
 * gives a cell its category and look, and SetButton refreshes what depends on the ad draw, again
 * on each NoticeChangeAdsRandomBoost while the cell is active. A click ends in PayAndDraw,
 * directly for gems and after a successful ad otherwise.
 */
#include "ui/shop/UIShopBoostRandomItem.h"

#include "data/LocalDataGroup.h"
#include "data/ManagerData.h"
#include "data/save/DataGroupSave.h"
#include "game/Game.h"
#include "game/contents/ContentShop.h"
#include "game/systems/GameSystemNotice.h"
#include "shell/screens/ManagerUI.h"
#include "shell/services/AnalyticsManager.h"
#include "ui/common/RewardedAd.h"
#include "ui/shop/UIShopBoostRandomRate.h"
#include "ui/shop/UIShopBoostRandomReward.h"

REGISTER_COMPONENT(UIShopBoostRandomItem);

namespace {

using Category = SHOP_RANDOM_BOOST_CATEGORY;

DateTime NextAdDrawTime()
{
    return Game::Save().UserData().m_nextEnableRandomBoostTime;
}

/// Belongs to no cell: the draw is earned even if the shop has closed during the ad.
void CallbackAdsSuccess()
{
    // An ad that ends with no game running is neither reported nor turned into a draw.
    if (!Game::IsRunning())
        return;
    AnalyticsManager::Instance()->ShowAds(ADS_CATEGORY::Shop, ADS_PLACE::RandomBoost);
    UIShopBoostRandomReward::PayAndDraw(Category::ADS);
}

} // namespace

RandomBoostLook RandomBoostLook::Of(Category type)
{
    if (type == Category::ADS)
        return {"Shop41", "Image/Shop/draw/pad_ads", "Image/Shop/draw/icon_ads"};
    return {"Shop45", "Image/Shop/draw/pad_gem", "Image/Shop/draw/icon_gem"};
}

void UIShopBoostRandomItem::OnCreate()
{
    BindButton(m_btnBoost, {this, &UIShopBoostRandomItem::OnClick});
    BindButton(m_btnInfo, {this, &UIShopBoostRandomItem::OnClickRate});
    ListenWhileActive(Game::Notice().NoticeChangeAdsRandomBoost, this, &UIShopBoostRandomItem::SetButton);
}

void UIShopBoostRandomItem::SetData(Category type)
{
    // Set before SetButton runs, which reads it.
    m_randomType = type;
    const RandomBoostLook look = RandomBoostLook::Of(type);
    m_imgPad->SetSprite(Sprite::Load(look.pad));
    m_imgIcon->SetSprite(Sprite::Load(look.icon));
    SetTextKey(m_textTitle, look.titleKey);
    m_objBuy->SetActive(type == Category::GEM);
    m_objBuy->SetCost(ContentShop::RandomBoostGemCost);
    SetButton();
}

void UIShopBoostRandomItem::SetButton()
{
    // In the gem cell isForAd is false, so the alert, the ad mark and the wait time all stay
    // hidden. In the ad cell either the ad mark or the wait time shows, never both.
    const bool isForAd = m_randomType == Category::ADS;
    const bool isAvailable = Game::Tables().LocalData().GetAlertAdsRandomBoost();
    m_objAlert->SetActive(isForAd && isAvailable);
    m_objAds->SetActive(isForAd && isAvailable);
    m_objWaitTime->SetActive(isForAd && !isAvailable);
    if (m_objWaitTime->IsActiveSelf())
        m_textWaitTime->Start(NextAdDrawTime());
}

void UIShopBoostRandomItem::OnClick()
{
    // The click compares the saved time with the clock itself instead of using the flag behind the
    // alert. An ad cell before its time, or a gem cell with too few gems, ignores the click.
    if (m_randomType == Category::ADS && NextAdDrawTime() <= DateTime::Now())
        RewardedAd::Show([] { CallbackAdsSuccess(); });
    else if (m_randomType == Category::GEM && m_objBuy->IsAffordable())
        UIShopBoostRandomReward::PayAndDraw(Category::GEM);
}

void UIShopBoostRandomItem::OnClickRate()
{
    if (auto* rates = OpenUI<UIShopBoostRandomRate>())
        rates->SetData(m_randomType);
}
