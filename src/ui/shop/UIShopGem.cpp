/*
 * Runs the shop's gem cells, whose behaviour follows the row's type. An INAPP row shows a price
 * and goes through the store, then opens UIShopPurchaseGem. An ADS row follows the state kept by
 * the progress system: free today, free for an ad, or waiting. SetFree redraws that state on each
 * daily bonus notice, and both free ways end in TakeFreeGems.
 */
#include "ui/shop/UIShopGem.h"

#include "data/LocalDataGroup.h"
#include "data/ManagerData.h"
#include "data/tables/DataGroupContents.h"
#include "game/Game.h"
#include "game/contents/ContentShop.h"
#include "game/systems/GameSystemContents.h"
#include "game/systems/GameSystemDataProgress.h"
#include "game/systems/GameSystemNotice.h"
#include "shell/screens/ManagerUI.h"
#include "shell/services/AnalyticsManager.h"
#include "shell/services/InAppManager.h"
#include "shell/sound/ManagerSound.h"
#include "ui/common/RewardedAd.h"
#include "ui/common/UIEffectWealth.h"
#include "ui/shop/ShopProducts.h"
#include "ui/shop/UIShopPurchaseGem.h"

#include <algorithm>

REGISTER_COMPONENT(UIShopGem);
REGISTER_COMPONENT(UIShopGemItem);

namespace {

using FreeState = SHOP_ADS_GET_GEM_STATE;

// Flying icons grow with the pack's index: index 0 sends 5, index 3 sends 20, and from index 5 on
// the number stays at 30.
constexpr int IconsPerTier = 5;
constexpr int MostIcons = 30;
/// Time for the ad to get out of the way of the flying gems.
constexpr float DelayAfterAd = 0.5f;

} // namespace

void UIShopGem::SetData()
{
    FillCells<UIShopGemItem>(m_transRootItem, "UI/UIShopGemItem",
                             Game::Tables().ContentsInfo().GetTable_ShopGemstone());
}

void UIShopGemItem::OnCreate()
{
    m_btnGem->OnClick.Add({this, &UIShopGemItem::OnClick});
    // Calls SetFree and not Refresh, as a change of the daily bonus leaves price and picture
    // alone.
    ListenWhileActive(Game::Notice().NoticeChangeDailyBonus, this, &UIShopGemItem::SetFree);
}

void UIShopGemItem::SetData(const TableShopGemston& row)
{
    m_tableShopGem = &row;
    Refresh();
}

void UIShopGemItem::Refresh()
{
    const TableShopGemston& row = *m_tableShopGem;
    const bool isSold = row.type == SHOP_BUY_TYPE::INAPP;
    m_commonGem->SetData(row.index, row.amount, true);
    // The save is looked up just for sold packs. A count of 0 means that the first purchase is
    // still to come.
    m_objFirstPurchase->SetActive(isSold && Game::Save().GetSaveShopGem(row.index)->purchaseCount == 0);
    // The bonus equals the pack's own amount, which agrees with UIShopPurchaseGem showing double
    // after a first purchase.
    m_textBonusValue->SetText(std::to_string(row.amount));
    m_objPrice->SetActive(isSold);
    if (isSold)
        m_textPrice->SetText(ShopProducts::PriceOf(row.inappIndex));
    SetFree();
}

void UIShopGemItem::SetFree()
{
    // Rows that are not ADS get NONE, which hides all three state nodes and leaves the row's own
    // name.
    const FreeState state =
        m_tableShopGem->type == SHOP_BUY_TYPE::ADS ? Game::Progress().GetAdsGetGemState() : FreeState::NONE;
    SetTextKey(m_textName, state == FreeState::DAILY_FREE ? "Shop14" : m_tableShopGem->name);
    m_objEnableDailyBonus->SetActive(state == FreeState::DAILY_FREE);
    m_objEnableAds->SetActive(state == FreeState::ENABLE_ADS);
    m_objDisableAds->SetActive(state == FreeState::WAIT_TIME);
    if (state == FreeState::WAIT_TIME)
        m_textTimer->Start(Game::Save().UserData().m_nextEnableAdsGemTime);
}

void UIShopGemItem::OnClick()
{
    // The state is asked again at the click and not read from the nodes shown. During WAIT_TIME no
    // branch matches, and the click does nothing.
    if (m_tableShopGem->type == SHOP_BUY_TYPE::INAPP)
        Buy();
    else if (m_tableShopGem->type != SHOP_BUY_TYPE::ADS)
        return;
    else if (Game::Progress().GetAdsGetGemState() == FreeState::DAILY_FREE)
        TakeFreeGems(0);
    else if (Game::Progress().GetAdsGetGemState() == FreeState::ENABLE_ADS)
        RewardedAd::Show({this, &UIShopGemItem::CallbackAdsSuccess});
}

void UIShopGemItem::Buy()
{
    InAppManager::Instance()->Puchase(ShopProducts::IdOf(m_tableShopGem->inappIndex),
                                      {this, &UIShopGemItem::CallbackInappResult});
}

/// The save has granted the gems by now, whether or not the shop is still there to say so.
void UIShopGemItem::CallbackInappResult(bool isSuccess, const Product* product)
{
    // The success test comes first, so product is not read after a failure. A result for another
    // product is ignored.
    if (!isSuccess || product->id != ShopProducts::IdOf(m_tableShopGem->inappIndex))
        return;
    // Must precede OpenUI, because the popup reads the selected pack in its OnCreate.
    Game::Tables().LocalData().SetSelectShopGemData(m_tableShopGem);
    OpenUI<UIShopPurchaseGem>();
    // The purchase count has changed, so the first-purchase mark has to be worked out again.
    Refresh();
}

void UIShopGemItem::CallbackAdsSuccess()
{
    AnalyticsManager::Instance()->ShowAds(ADS_CATEGORY::Shop, ADS_PLACE::FreeGem);
    AnalyticsManager::Instance()->GetResource(RESOURCE_TYPE::Shop, ITEM_ID::FreeGem, CURRENCY::Gem,
                                              static_cast<float>(m_tableShopGem->amount));
    // The daily free gems pass 0 instead, as no ad has covered the screen.
    TakeFreeGems(DelayAfterAd);
}

void UIShopGemItem::TakeFreeGems(float delay)
{
    PlaySound(SoundSFXType::Gem);
    // Claims the gems before the effect starts, so the claim does not depend on the animation
    // finishing.
    Game::Contents().Shop().ShowAdsGetGem();
    const int icons = std::min((m_tableShopGem->index + 1) * IconsPerTier, MostIcons);
    UIEffectWealth::ShowGemEffect(m_tableShopGem->amount,
                                  {.count = icons, .start = m_commonGem->GetIconPosition(), .delay = delay});
}
