/*
 * Shows gold, gems and the income multiplier, reading each value afresh from its system when a
 * notice arrives. Notices are heard only while the component is active, so enabling it redraws all
 * three to catch up.
 */
#include "ui/main/CurrencyCounters.h"

#include "core/UtilBigInteger.h"
#include "game/systems/GameSystemDataItems.h"
#include "game/systems/GameSystemDataWallet.h"
#include "game/systems/GameSystemNotice.h"
#include "shell/screens/Bindings.h"
#include "shell/translation/ManagerTranslate.h"
#include "ui/shop/UIShop.h"

REGISTER_COMPONENT(CurrencyCounters);

namespace {

/// What a sale is multiplied by, in whole numbers.
int TotalMultiplier()
{
    // The cast cuts the fraction off, so 2.9 shows as 2. The colour follows the cut value as well:
    // 999.9 becomes 999 and stays in the middle tier, which runs from 100 to 999.
    return static_cast<int>(Game::Items().GetTotalEffectMultiply());
}

Color ColorOfMultiplier(int multiplier)
{
    if (multiplier >= 1000)
        return Color::FromRgb(0xFE413D);
    return Color::FromRgb(multiplier >= 100 ? 0xEC43FB : 0x24CBF6);
}

} // namespace

void CurrencyCounters::OnCreate()
{
    BindButton(m_btnGem, [] { UIShop::Show(SHOP_ITEM_TYPE::GEM); });

    GameSystemNotice& notice = Game::Notice();
    ListenWhileActive(notice.NoticeChangeGold, this, &CurrencyCounters::RefreshGold);
    ListenWhileActive(notice.NoticeChangeGem, this, &CurrencyCounters::RefreshGems);
    ListenWhileActive(notice.NoticeChangeBoostState, this, &CurrencyCounters::RefreshMultiplier);
    ListenWhileActive(notice.NoticeChangeItemBoost, this, &CurrencyCounters::RefreshMultiplier);
    // The multiplier has a translated label and must be rewritten when the language changes; gold
    // and gems are bare numbers.
    FollowLanguage({this, &CurrencyCounters::RefreshMultiplier});
}

void CurrencyCounters::OnEnable()
{
    RefreshGold();
    RefreshGems();
    RefreshMultiplier();
}

void CurrencyCounters::RefreshGold()
{
    m_textGold->SetText(UtilBigInteger::BigIntegerToString(Game::Wallet().GetGold()));
}

void CurrencyCounters::RefreshGems()
{
    m_textGem->SetText(std::to_string(Game::Wallet().GetGem()));
}

void CurrencyCounters::RefreshMultiplier()
{
    const int multiplier = TotalMultiplier();
    m_textTotalBoostMultiply->SetText(Format("{0} x{1:0}", Translate("Boost21"), multiplier));
    m_textTotalBoostMultiply->SetColor(ColorOfMultiplier(multiplier));
}
