/*
 * Runs the popup that trades gems for seed boxes. A tap on the buy button is sorted by
 * CheckBuySeedState into a sale, a notice about the stock or a trip to the gem shop. RefreshUI
 * redraws the cost, the box count and the panel's colour from the saved progress and the wallet;
 * it runs on creation, on gem changes, from the animation clip and when the shop closes.
 */
#include "ui/collection/UICollectionBuySeed.h"

#include "game/Game.h"
#include "game/systems/GameSystemDataProgress.h"
#include "game/systems/GameSystemDataWallet.h"
#include "game/systems/GameSystemNotice.h"
#include "shell/services/AnalyticsManager.h"
#include "shell/translation/ManagerTranslate.h"
#include "ui/common/UINoticePopup.h"
#include "ui/shop/UIShop.h"

REGISTER_COMPONENT(UICollectionBuySeed);

namespace {

/// With more seeds than these, no further box is sold.
constexpr int FullStock = 9 * DataSaveCollect::SeedsPerBox;

bool CheckEnoughGem()
{
    return Game::Wallet().GetGem() >= Game::Progress().GetCollectionSeedCost();
}

} // namespace

void UICollectionBuySeed::OnCreate()
{
    BindButton(m_buttonClose, {this, &UICollectionBuySeed::CloseSelf});
    BindButton(m_buttonBuySeed, {this, &UICollectionBuySeed::OnClickBuySeed});
    // The clip reaches RefreshUI through this string, so the name here and the one in the clip
    // must stay equal.
    ExposeToClips("OnAnimationChangeValue", {this, &UICollectionBuySeed::RefreshUI});
    ListenWhileActive(Game::Notice().NoticeChangeGem, this, &UICollectionBuySeed::RefreshUI);
    RefreshUI();
}

void UICollectionBuySeed::Escape()
{
    PlayButtonSound();
    CloseSelf();
}

void UICollectionBuySeed::RefreshUI()
{
    m_textButtonBuySeedCost->SetText(std::to_string(Game::Progress().GetCollectionSeedCost()));
    m_textSeedBoxCount->SetText(std::to_string(Game::Progress().GetCollectionSeedBoxCount()));
    m_imageButtonBuySeedPanel->SetSprite(
        Sprite::Load(CheckEnoughGem() ? "Interface/button_violet" : "Interface/button_grey"));
}

UICollectionBuySeed::SeedBuyState UICollectionBuySeed::CheckBuySeedState()
{
    // Gems are checked before the stock, so a player short of gems is sent to the shop even when
    // the pen is full.
    if (!CheckEnoughGem())
        return SeedBuyState::NotEnoughGem;
    const auto pen = Game::Save().GetCollectInfo(Game::Save().GetCurrentMapIndex());
    // The comparison is strict: exactly nine boxes' worth of seeds still lets a box be bought, and
    // one seed more does not.
    return pen->m_seedStorage > FullStock ? SeedBuyState::FullSeed : SeedBuyState::Ok;
}

void UICollectionBuySeed::OnClickBuySeed()
{
    switch (CheckBuySeedState()) {
    case SeedBuyState::Ok:
        BuySeed();
        return;
    case SeedBuyState::FullSeed:
        UINoticePopup::Show({.contents = Translate("Collection_sheep09")});
        break;
    case SeedBuyState::NotEnoughGem:
        if (UIShop* shop = UIShop::Show(SHOP_ITEM_TYPE::GEM))
            shop->AddOnClose({this, &UICollectionBuySeed::RefreshUI});
        break;
    }
    RefreshUI();
}

/// The count goes up when the clip's box lands.
void UICollectionBuySeed::BuySeed()
{
    // Read before the purchase, so that the charge and the analytics report carry the same number
    // even if buying changes the cost.
    const int cost = Game::Progress().GetCollectionSeedCost();
    Game::Progress().BuyCollectionSeed(cost);
    AnalyticsManager::Instance()->UseResource(RESOURCE_TYPE::ETC, ITEM_ID::FoodBuy, CURRENCY::Gem,
                                              static_cast<float>(cost));
    m_animatorBuySeed->Play("Buy");
    Game::Notice().NoticeBuySeedBox.SendEventNotice();
    Game::Notice().NoticeChangeAlertCollectSheep.SendEventNotice();
}
