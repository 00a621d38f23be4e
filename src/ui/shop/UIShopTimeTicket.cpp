/*
 * Fills the shop's list of time tickets from a table and sells the one that the player picks. A
 * cell hands its row to the popup through LocalData: OpenPurchase stores the pointer there before
 * it opens the popup, whose SetData reads it back. Both find the ticket behind an offer with
 * TicketOf.
 */
#include "ui/shop/UIShopTimeTicket.h"

#include "data/LocalDataGroup.h"
#include "data/ManagerData.h"
#include "data/tables/DataGroupContents.h"
#include "data/tables/DataGroupItem.h"
#include "game/Game.h"
#include "game/contents/ContentShop.h"
#include "game/systems/GameSystemContents.h"
#include "shell/screens/ManagerUI.h"
#include "shell/translation/ManagerTranslate.h"
#include "ui/common/Durations.h"

REGISTER_COMPONENT(UIShopTimeTicket);
REGISTER_COMPONENT(UIShopTimeTicketItem);
REGISTER_COMPONENT(UIShopPurchaseTimeticket);

namespace {

// Gives null for a null offer, so the popup needs to test only the ticket: if that is not null,
// the offer is not null either.
const TableItemTimeTicket* TicketOf(const TableShopTimeticket* offer)
{
    return offer ? Game::Tables().ItemInfo().GetItemTimeTicketInfo(offer->item) : nullptr;
}

} // namespace

void UIShopTimeTicket::SetData()
{
    FillCells<UIShopTimeTicketItem>(m_transRootItem, "UI/UIShopTimeTicketItem",
                                    Game::Tables().ContentsInfo().GetTable_ShopTimeticket());
}

void UIShopTimeTicketItem::SetData(const TableShopTimeticket& row)
{
    // Keeps the row's address, so the table must outlive the cell.
    m_tableShopTimeTicket = &row;
    m_commonTimeticket->SetData(TicketOf(&row), true);
    SetCost(row.cost);
}

void UIShopTimeTicketItem::OpenPurchase()
{
    Game::Tables().LocalData().SetSelectShopTimeticketData(m_tableShopTimeTicket);
    OpenUI<UIShopPurchaseTimeticket>();
}

void UIShopPurchaseTimeticket::SetData()
{
    m_tableShopTimeTicket = Game::Tables().LocalData().GetSelectShopTimeticketData();
    const TableItemTimeTicket* ticket = TicketOf(m_tableShopTimeTicket);
    if (!ticket)
        return;
    m_commonTimeticket->SetData(ticket, true);
    SetCost(m_tableShopTimeTicket->cost);

    const InLargestUnit length(ticket->time);
    m_textName->SetText(Format("{0} {1}", Translate("Shop08"), Translate("TimeTicketForSale")));
    m_textExplainTop->SetText(Format("{0} {1}", FormatDuration(ticket->time), Translate("TimeTicketOfLength")));
    // One of three texts is chosen by unit, and each gets the same five arguments: the amount
    // between two stress marks, then a second pair of marks.
    m_textExplainBottom->SetText(Translate(length.ByUnit("Shop34", "Shop35", "Shop36"), StressOn, length.Amount(),
                                           StressOff, StressOn, StressOff));
}

bool UIShopPurchaseTimeticket::Buy()
{
    // With no offer selected this gives false before the pointer is read.
    return m_tableShopTimeTicket && Game::Contents().Shop().ShopBuyTimeTicket(*m_tableShopTimeTicket);
}
