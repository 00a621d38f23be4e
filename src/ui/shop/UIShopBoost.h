/*
 * Declares the boost section, the cell for one boost and the popup that buys it; cell and popup
 * inherit the price check and the buying steps from GemOfferCell and GemOfferPopup.
 */
#pragma once

#include "ui/shop/GemOffer.h"
#include "ui/shop/UIShopCommonBoost.h"
#include "ui/shop/UIShopItem.h"

struct TableShopBoost;

/// The shop's boost section: the two random draws over the boosts that gems buy.
class UIShopBoost : public UIShopItem {
public:
    void SetData() override;

private:
    Wired<Node> m_transRootRandomItem{this, "m_transRootRandomItem"};
    Wired<Node> m_transRootItem{this, "m_transRootItem"};
};

class UIShopBoostItem : public GemOfferCell {
public:
    void SetData(const TableShopBoost& row);

private:
    void OpenPurchase() override;

    Wired<UIShopCommonBoost> m_commonBoost{this, "m_commonBoost"};
    // Null until SetData; not owned by the cell.
    const TableShopBoost* m_tableShopBoost = nullptr;
};

class UIShopPurchaseBoost : public GemOfferPopup {
    void SetData() override;
    bool Buy() override;

    Wired<UIShopCommonBoost> m_commonBoost{this, "m_commonBoost"};
    Wired<Text> m_textCount{this, "m_textCount"};
    Wired<Text> m_textExplain{this, "m_textExplain"};
    // Taken from LocalData in SetData. Buy fails while it is null.
    const TableShopBoost* m_tableShopBoost = nullptr;
};
