/*
 * Fills the popup once, on creation, from the pack that UIShopGemItem selected.
 */
#include "ui/shop/UIShopPurchaseGem.h"

#include "data/LocalDataGroup.h"
#include "data/ManagerData.h"
#include "data/save/DataGroupSave.h"
#include "data/tables/ContentsRows.h"
#include "game/Game.h"

REGISTER_COMPONENT(UIShopPurchaseGem);

void UIShopPurchaseGem::OnCreate()
{
    BindButton(m_btnClose, {this, &UIShopPurchaseGem::CloseSelf});
    BindButton(m_btnBuyConfirm, {this, &UIShopPurchaseGem::CloseSelf});

    // Without a selection the popup stays blank, but its buttons are already bound and can close
    // it.
    const TableShopGemston* pack = Game::Tables().LocalData().GetSelectShopGemData();
    if (!pack)
        return;
    // The save has counted this purchase already, so the first one reads 1, not 0. A first pack of
    // 80 shows 160.
    const bool wasFirstPurchase = Game::Save().GetSaveShopGem(pack->index)->purchaseCount == 1;
    const int count = wasFirstPurchase ? pack->amount * 2 : pack->amount;
    m_commonGem->SetData(pack->index, count, false);
    m_textGemCount->SetText(std::to_string(count));
    SetTextKey(m_textName, pack->name);
    SetTextKey(m_textCount, "Shop24", count);
}
