/*
 * Shows a time ticket's length and, if asked, the gold it pays. The length is rewritten when the
 * language changes, while the gold text stays as SetData worked it out.
 */
#include "ui/shop/UIShopCommonTimeticket.h"

#include "core/UtilBigInteger.h"
#include "data/tables/ItemRows.h"
#include "game/Game.h"
#include "game/systems/GameSystemDataWallet.h"
#include "shell/screens/Bindings.h"
#include "shell/translation/ManagerTranslate.h"
#include "ui/common/Durations.h"

REGISTER_COMPONENT(UIShopCommonTimeticket);

BigInteger UIShopCommonTimeticket::CalculateRewardGold(int minutes)
{
    constexpr int SecondsPerMinute = 60;
    // Ticket times are in minutes and the rate is per second: at 10 gold a second, a 30-minute
    // ticket pays 10 * 60 * 30 = 18000.
    return Game::Wallet().GetProductPerSecond() * SecondsPerMinute * minutes;
}

void UIShopCommonTimeticket::OnCreate()
{
    FollowLanguage({this, &UIShopCommonTimeticket::SetTime});
}

void UIShopCommonTimeticket::SetData(const TableItemTimeTicket* row, bool isEnableCoinText)
{
    if (!row)
        return;
    m_tableItemTimeTicket = row;
    SetTime();
    m_objCoin->SetActive(isEnableCoinText);
    m_textCoin->SetText(UtilBigInteger::BigIntegerToString(CalculateRewardGold(row->time)));
}

void UIShopCommonTimeticket::SetTime()
{
    // The language callback can run before a row has been set.
    if (!m_tableItemTimeTicket)
        return;
    const int minutes = m_tableItemTimeTicket->time;
    m_textTime->SetText(FormatTicketTime(minutes));
    m_textTimeExplain->SetText(Format("{0} {1}", FormatDuration(minutes), Translate("Normal11")));
}
