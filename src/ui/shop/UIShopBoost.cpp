/*
 * Fills the shop's boost section and sells single boosts for gems. A tapped cell leaves its table
 * row in LocalData, and the popup picks it up there in SetData, so the row must be stored before
 * OpenUI. The popup keeps that row for Buy, which passes it to the shop content.
 */
#include "ui/shop/UIShopBoost.h"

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
#include "ui/shop/UIShopBoostRandomItem.h"

#include <array>

REGISTER_COMPONENT(UIShopBoost);
REGISTER_COMPONENT(UIShopBoostItem);
REGISTER_COMPONENT(UIShopPurchaseBoost);

void UIShopBoost::SetData()
{
    constexpr std::array Draws{SHOP_RANDOM_BOOST_CATEGORY::ADS, SHOP_RANDOM_BOOST_CATEGORY::GEM};
    FillCells<UIShopBoostRandomItem>(m_transRootRandomItem, "UI/UIShopBoostRandomItem", Draws);
    FillCells<UIShopBoostItem>(m_transRootItem, "UI/UIShopBoostItem",
                               Game::Tables().ContentsInfo().GetTable_ShopBoost());
}

void UIShopBoostItem::SetData(const TableShopBoost& row)
{
    // Only the address is kept, so the row has to outlive the cell.
    m_tableShopBoost = &row;
    m_commonBoost->SetData(Game::Tables().ItemInfo().GetItemBoostInfo(row.item));
    SetCost(row.cost);
}

void UIShopBoostItem::OpenPurchase()
{
    Game::Tables().LocalData().SetSelectShopBoostData(m_tableShopBoost);
    OpenUI<UIShopPurchaseBoost>();
}

void UIShopPurchaseBoost::SetData()
{
    m_tableShopBoost = Game::Tables().LocalData().GetSelectShopBoostData();
    // With no selected row, or an item without boost data, the popup's texts stay as they were.
    const auto* boost = m_tableShopBoost ? Game::Tables().ItemInfo().GetItemBoostInfo(m_tableShopBoost->item) : nullptr;
    if (!boost)
        return;
    m_commonBoost->SetData(boost);
    SetCost(m_tableShopBoost->cost);

    const InLargestUnit length(boost->time);
    const std::string multiple = Format("x{0}", boost->multiple);
    m_textCount->SetText(Format("<color=black>{1}</color> {0}", Translate("Normal01"), multiple));
    // The length's unit picks one of three sentences. They get the same six arguments: 0 to 2 are
    // the length between its stress tags, 3 to 5 the multiple between its own.
    m_textExplain->SetText(Translate(length.ByUnit("Shop29", "Shop28", "Shop27"), StressOn, length.Amount(), StressOff,
                                     StressOn, multiple, StressOff));
}

bool UIShopPurchaseBoost::Buy()
{
    // Also false when no row was selected, and the popup then stays open.
    return m_tableShopBoost && Game::Contents().Shop().ShopBuyBoost(*m_tableShopBoost);
}
