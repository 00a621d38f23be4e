/*
 * Declares the list, the cell and the popup through which time tickets are sold. The cell and the
 * popup each build on a shared gem offer class and add the ticket's own data, OpenPurchase in the
 * one and Buy in the other.
 */
#pragma once

#include "ui/shop/GemOffer.h"
#include "ui/shop/UIShopCommonTimeticket.h"
#include "ui/shop/UIShopItem.h"

struct TableShopTimeticket;

/// The shop's section of time tickets, which gems buy.
class UIShopTimeTicket : public UIShopItem {
public:
    void SetData() override;

private:
    Wired<Node> m_transRootItem{this, "m_transRootItem"};
};

class UIShopTimeTicketItem : public GemOfferCell {
public:
    void SetData(const TableShopTimeticket& row);

private:
    void OpenPurchase() override;

    Wired<UIShopCommonTimeticket> m_commonTimeticket{this, "m_commonTimeticket"};
    // Null until SetData runs; OpenPurchase passes it on as the selection.
    const TableShopTimeticket* m_tableShopTimeTicket = nullptr;
};

class UIShopPurchaseTimeticket : public GemOfferPopup {
    void SetData() override;
    bool Buy() override;

    Wired<UIShopCommonTimeticket> m_commonTimeticket{this, "m_commonTimeticket"};
    Wired<Text> m_textName{this, "m_textName"};
    Wired<Text> m_textExplainTop{this, "m_textExplainTop"};
    Wired<Text> m_textExplainBottom{this, "m_textExplainBottom"};
    // Taken from the shared selection in SetData. While it is null, Buy gives false.
    const TableShopTimeticket* m_tableShopTimeTicket = nullptr;
};
