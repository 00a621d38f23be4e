/*
 * Fills the popup for an opened wasteland and grants its reward at the same time, gems and boost
 * separately. Gems wait in storage until OK, while the boost is added directly. OK then runs the
 * caller's callback before the popup closes.
 */
#include "ui/rewards/UIWastelandReward.h"

#include "data/ManagerData.h"
#include "game/Game.h"
#include "game/systems/GameSystemDataItems.h"
#include "game/systems/GameSystemDataWallet.h"
#include "shell/resources/ResourceLoader.h"
#include "shell/services/AnalyticsManager.h"

REGISTER_COMPONENT(UIWastelandReward);

void UIWastelandReward::OnCreate()
{
    m_buttonOk->OnClick.Add({this, &UIWastelandReward::OnClickOk});
}

// Grants on every call, so call it once per popup. A gem count of 0 or a boost index of -1 means
// that part is absent, and index 0 is shown as 1.
void UIWastelandReward::SetData(int index, const TableRewardWasteland* data, Callback<> callback)
{
    m_eventClose = std::move(callback);
    SetTextKey(m_textRewardDescription, "WildLand01", index + 1);
    if (data && data->gem != 0)
        GrantGems(data->gem);
    if (data && data->boost_index != -1)
        GrantBoost(data->boost_index);
}

void UIWastelandReward::GrantGems(int gems)
{
    m_hasGems = true;
    m_rewardGem->SetActive(true);
    m_rewardGem->ShowGems(gems, true);
    Game::Wallet().AddStorageGem(gems);
    AnalyticsManager::Instance()->GetResource(RESOURCE_TYPE::Farm, ITEM_ID::WastelandOpen, CURRENCY::Gem,
                                              static_cast<float>(gems));
}

void UIWastelandReward::GrantBoost(int boostIndex)
{
    const TableItemBoost* boost = Game::Tables().ItemInfo().GetItemBoostInfo(boostIndex);
    // An index without a table row shows and grants nothing.
    if (!boost)
        return;
    m_rewardBoost->SetActive(true);
    m_rewardBoost->ShowBoost(ResourceLoader::LoadIconItemBoost(boost->icon), boost->time, 1);
    Game::Items().AddItemBoost(boostIndex, 1);
    AnalyticsManager::Instance()->GetItem(ITEM_TYPE::Boost, ITEM_PLACE_01::Reward, ITEM_PLACE_02::WastelandOpen,
                                          boostIndex, 1);
}

void UIWastelandReward::OnClickOk()
{
    if (!IsOpen())
        return;
    PlayButtonSound();
    // Without gems from this popup, storage is left as it is.
    if (m_hasGems)
        Game::Wallet().AllTransitionStorageGem(true);
    m_eventClose();
    CloseSelf();
}
