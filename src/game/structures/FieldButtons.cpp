/*
 * Shows on the farm's buttons and purchase panel whether the player can pay, and handles the
 * presses. Show stores a plan or an offer, ShowPrice a price, and changes of gold or gems bring
 * the looks up to date. What follows a press goes out through callbacks that the owner sets, so
 * these must be in place before the first press. Payments made here compare the wallet once more
 * instead of relying on how a button looks.
 */
#include "game/structures/FieldButtons.h"

#include "core/UtilBigInteger.h"
#include "data/ManagerData.h"
#include "engine/animation/Animator.h"
#include "engine/base/Format.h"
#include "engine/render/Image.h"
#include "engine/render/Shine.h"
#include "engine/text/Text.h"
#include "engine/widgets/Button.h"
#include "game/Game.h"
#include "game/systems/GameSystemDataProgress.h"
#include "game/systems/GameSystemDataWallet.h"
#include "game/systems/GameSystemNotice.h"
#include "shell/screens/Bindings.h"
#include "shell/services/AnalyticsManager.h"
#include "shell/widgets/EventTriggerOnClick.h"
#include "ui/common/ButtonLongClick.h"
#include "ui/shop/UIShop.h"

REGISTER_COMPONENT(FieldUpgradeButton);
REGISTER_COMPONENT(HireButton);
REGISTER_COMPONENT(GemButton);
REGISTER_COMPONENT(PurchasePanel);

void NotifyTutorialOfTap()
{
    if (Game::Progress().CheckTutorialProgress())
        Game::Notice().NoticeChangeDialogueState.SendEventNotice();
}

// Reports only a positive amount and returns it unchanged, so that a caller can wrap the sum it is
// about to pay. It adds nothing to the wallet.
int ReportMilestoneGems(int gems, ITEM_ID source)
{
    if (gems > 0)
        AnalyticsManager::Instance()->GetResource(RESOURCE_TYPE::Farm, source, CURRENCY::Gem, static_cast<float>(gems));
    return gems;
}

void FieldUpgradeButton::OnCreate()
{
    auto* press = GetNode()->GetComponent<ButtonLongClick>();
    press->OnLongClick.Add({this, &FieldUpgradeButton::OnRepeat});
    // Letting go after a long press must not open the popup as well, because OnRepeat has already
    // dealt with that press.
    press->OnClickUp.Add({this, [this](bool isLongClick) {
                              if (!isLongClick)
                                  OpenPopup();
                          }});
}

// The plan is a snapshot. This button does not listen for gold itself, so its owner has to call
// Show again when the gold, the level or the multiplier changes.
void FieldUpgradeButton::Show(int level, UpgradePlan plan)
{
    m_plan = std::move(plan);
    m_textCurrentLevel->SetText(Format("LV {0}", level));
    m_textCurrentLevelCost->SetText(UtilBigInteger::BigIntegerToString(m_plan.cost));
    m_textCurrentLevel->SetActive(!m_plan.IsAtMaximum());
    m_objectUpgradeCost->SetActive(!m_plan.IsAtMaximum());
    m_textMaxLevel->SetActive(m_plan.IsAtMaximum());

    const bool isAffordable = m_plan.IsAffordable(Game::Wallet().GetGold());
    GetNode()->GetComponent<Image>()->SetGrey(!isAffordable);
    m_imageLevelUpArrow->SetActive(isAffordable);
}

void FieldUpgradeButton::OnRepeat()
{
    // Compared at each repeat, since every upgrade bought while the button is held leaves less
    // gold.
    if (!m_plan.IsAffordable(Game::Wallet().GetGold()))
        return;
    if (Game::Progress().CheckTutorialProgress()) {
        // In the tutorial a held button opens the popup instead of buying. The first repeat sets
        // the flag and opens it, later ones do nothing, and the first affordable repeat after the
        // tutorial clears the flag.
        if (!std::exchange(m_isTutorial, true))
            OpenPopup();
        return;
    }
    m_isTutorial = false;
    PlayButtonSound();
    m_animatorUpgradeEffect->Play("Normal");
    // A copy, because paying changes the gold and with it the plan.
    OnQuickUpgrade(UpgradePlan(m_plan));
}

void FieldUpgradeButton::OpenPopup()
{
    PlayButtonSound();
    NotifyTutorialOfTap();
    OnOpenPopup();
}

void HireButton::OnCreate()
{
    GetNode()->GetComponent<EventTriggerOnClick>()->AddListener({this, [this] {
                                                                     PlayButtonSound();
                                                                     OnClick();
                                                                 }});
    ListenWhileActive(Game::Notice().NoticeChangeGold, this, &HireButton::RefreshArrow);
}

void HireButton::Show(bool isShown)
{
    // Has to come first, because RefreshArrow skips an inactive button. For the same reason
    // IsAffordable is not asked while the button is hidden.
    SetActive(isShown);
    RefreshArrow();
}

void HireButton::RefreshArrow()
{
    if (IsActiveSelf())
        m_arrow->SetActive(IsAffordable());
}

void GemButton::OnCreate()
{
    ListenWhileActive(Game::Notice().NoticeChangeGem, this, &GemButton::Refresh);
}

void GemButton::ShowPrice(int gems)
{
    // Stored before Refresh, which compares the gems with it.
    m_price = gems;
    m_textGem->SetText(std::to_string(gems));
    Refresh();
}

void GemButton::Refresh()
{
    const bool isAffordable = Game::Wallet().GetGem() >= m_price;
    GetNode()->GetComponent<Image>()->SetGrey(!isAffordable);
    GetNode()->GetComponent<Shine>()->SetEnabled(isAffordable);
}

bool GemButton::TryPay(ITEM_ID purpose)
{
    // Too few gems lead to the gem shop and a false result with nothing taken. The purchase does
    // not resume when the shop closes; only the look is refreshed, and the player has to press
    // again.
    if (Game::Wallet().GetGem() < m_price) {
        if (UIShop* shop = UIShop::Show(SHOP_ITEM_TYPE::GEM))
            shop->AddOnClose({this, &GemButton::Refresh});
        return false;
    }
    Game::Wallet().AddGem(-m_price);
    AnalyticsManager::Instance()->UseResource(RESOURCE_TYPE::Farm, purpose, CURRENCY::Gem, static_cast<float>(m_price));
    // True means that the gems are already gone, so the caller has to hand over what they paid
    // for.
    return true;
}

void PurchasePanel::OnCreate()
{
    BindButton(m_buttonBuyGold, {this, &PurchasePanel::BuyForGold});
    // The gem button only shows and takes the price; the panel listens for its press, because only
    // the panel knows the offer.
    BindButton(m_buttonBuyGem->GetNode()->GetComponent<Button>(), {this, &PurchasePanel::BuyForGem});
    ListenWhileActive(Game::Notice().NoticeChangeGold, this, &PurchasePanel::RefreshGoldButton);
}

void PurchasePanel::Show(Offer offer)
{
    // Kept first, since the price labels and RefreshGoldButton read the stored offer.
    m_offer = std::move(offer);
    SetActive(true);
    m_textBuyGold->SetText(UtilBigInteger::BigIntegerToString(m_offer.gold));
    m_buttonBuyGem->ShowPrice(m_offer.gems);
    RefreshGoldButton();
}

void PurchasePanel::RefreshGoldButton()
{
    const bool isAffordable = Game::Wallet().GetGold() >= m_offer.gold;
    m_buttonBuyGold->SetInteractable(isAffordable);
    m_buttonBuyGold->GetNode()->GetComponent<Shine>()->SetEnabled(isAffordable);
}

void PurchasePanel::BuyForGold()
{
    // Stops a second purchase, and one for which the gold no longer suffices even though the
    // button still took the press.
    if (m_isBuy || Game::Wallet().GetGold() < m_offer.gold)
        return;
    Game::Wallet().AddGold(-m_offer.gold);
    CompletePurchase();
}

void PurchasePanel::BuyForGem()
{
    // The flag is tested before TryPay, which would otherwise take gems for something already
    // bought.
    if (!m_isBuy && m_buttonBuyGem->TryPay(m_offer.purpose))
        CompletePurchase();
}

void PurchasePanel::CompletePurchase()
{
    // Set before the callback, so that a press that comes while onPurchased runs cannot pay again,
    // be it in gold or in gems.
    m_isBuy = true;
    m_offer.onPurchased();
}
