/*
 * Pays a gold quest in two steps. SetData adds the product at once but puts the gems or gold into
 * the wallet's storage; OnClickOk later moves that storage on, runs the caller's callback and lets
 * the panel disappear. m_paysGems carries the choice of currency from the first step to the
 * second, and m_isClose lets the second happen only once. SetData has to come before the player
 * can confirm.
 */
#include "ui/quests/UIQuestGoldReward.h"

#include "game/contents/ContentQuest.h"
#include "game/systems/GameSystemContents.h"
#include "game/systems/GameSystemData.h"
#include "game/systems/GameSystemDataProgress.h"
#include "game/systems/GameSystemDataWallet.h"
#include "shell/resources/ResourceLoader.h"
#include "shell/services/AnalyticsManager.h"

REGISTER_COMPONENT(UIQuestGoldReward);

void UIQuestGoldReward::OnCreate()
{
    BindButton(m_buttonOk, {this, &UIQuestGoldReward::OnClickOk});
}

void UIQuestGoldReward::Escape()
{
    // Checked before OnClickOk sets the flag, so the sound plays on the first press and not while
    // the screen is already closing.
    if (!m_isClose)
        PlayButtonSound();
    OnClickOk();
}

void UIQuestGoldReward::SetData(Callback<> onClose)
{
    EventClose = std::move(onClose);
    SetRewardProduct();
    SetRewardCurrency();
    // Counted after both rewards are drawn, so the draws do not yet see this quest as completed.
    Game::Contents().Quest().AddQuestGoldCompletedCount();
    AnalyticsManager::Instance()->GoldQuest(Game::Data().GetMapIndex(), Game::Data().GetResetCount());
}

void UIQuestGoldReward::SetRewardProduct()
{
    const int product = Game::Contents().Quest().GetQuestGoldRewardCollectProduct().index;
    m_cellProduct->Show(ResourceLoader::LoadIconItemProduct(product), "x1");
    // Quietly: the product's set is checked when the player taps its chest.
    Game::Progress().AddProduct(product, 1);
}

void UIQuestGoldReward::SetRewardCurrency()
{
    constexpr int RareGemCount = 20;
    const ContentQuest& quest = Game::Contents().Quest();
    // No prize row means that this quest pays gold instead.
    const TableRewardQuestGold* prize = quest.GetQuestGoldRewardInfo();
    m_paysGems = prize != nullptr;
    if (m_paysGems) {
        const int gems = prize->reward_gem_count;
        m_cellCurrency->ShowGems(gems);
        // 20 gems are highlighted, 19 are not.
        m_cellCurrency->SetHighlighted(gems >= RareGemCount);
        Game::Wallet().AddStorageGem(gems);
        AnalyticsManager::Instance()->GetResource(RESOURCE_TYPE::ETC, ITEM_ID::GoldQuest, CURRENCY::Gem,
                                                  static_cast<float>(gems));
    } else {
        // Fetched once and used for both the cell and the wallet, so the amount shown is the
        // amount booked.
        const BigInteger gold = quest.GetQuestGoldRewardGold();
        m_cellCurrency->ShowGold(gold);
        Game::Wallet().AddStorageGold(gold);
    }
}

void UIQuestGoldReward::OnClickOk()
{
    // The exchange returns the old value: false on the first call, which goes on, and true on
    // later ones, which stop here. Without it the callback could run twice.
    if (std::exchange(m_isClose, true))
        return;
    if (m_paysGems)
        Game::Wallet().AllTransitionStorageGem(true);
    else
        Game::Wallet().AllTransitionStorageGold(true);
    // Runs before the closing animation, so the caller hears about it while this screen is still
    // open.
    EventClose();
    StartRoutine(CloseEffect());
}

Routine UIQuestGoldReward::CloseEffect()
{
    Node* panel = m_animatorReward->GetNode();
    // Remembered before the change of parent and set again after it, so the panel does not jump.
    const Vec3 place = panel->GetPosition();
    // Taken out of its old place so that hiding m_body leaves the panel visible to play its
    // animation.
    panel->SetParent(GetNode());
    panel->SetPosition(place);
    m_body->SetActive(false);
    m_animatorReward->Play("Disappear");
    // Gives the animation one second before the screen goes.
    co_await RealSeconds(1);
    CloseSelf();
}
