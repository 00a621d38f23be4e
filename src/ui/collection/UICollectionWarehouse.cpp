/*
 * Shows the production points and one cell per skin kind, and opens a notice that explains the
 * points. The cells handle the upgrades themselves; this page only follows the point total.
 */
#include "ui/collection/UICollectionWarehouse.h"

#include "game/contents/ContentSkin.h"
#include "game/systems/GameSystemDataProgress.h"
#include "game/systems/GameSystemDataWallet.h"
#include "game/systems/GameSystemNotice.h"
#include "shell/screens/ManagerUI.h"
#include "ui/collection/UICollectionWarehouseItem.h"
#include "ui/shop/UIShopItem.h"

REGISTER_COMPONENT(UICollectionWarehouse);
REGISTER_COMPONENT(UINoticeWarehouse);

void UICollectionWarehouse::OnCreate()
{
    BindButton(m_btnInfo, [] { OpenUI<UINoticeWarehouse>(); });
    ListenWhileActive(Game::Notice().NoticeChangeWarehousePoint, this, &UICollectionWarehouse::OnChangePoint);
    // Opening the page counts as having seen the warehouse alert, so it is cleared before the tab
    // bar is initialized.
    Game::Progress().SetAlertCollectWarehouse(false);
    m_collectionTap->Initialized(COLLECT_TYPE::WAREHOUSE);
    // Called by hand for the first value; after that the notice keeps the text current.
    OnChangePoint();
    FillCells<UICollectionWarehouseItem>(m_transRootItem, "UI/UICollectionWarehouseItem", ContentSkin::Kinds);
}

void UICollectionWarehouse::OnChangePoint()
{
    m_textPointValue->SetText(std::to_string(Game::Wallet().GetProductionPoint()));
}

void UINoticeWarehouse::OnCreate()
{
    BindButton(m_btnClose, {this, &UINoticeWarehouse::CloseSelf});
    BindButton(m_btnConfirm, {this, &UINoticeWarehouse::CloseSelf});
}

void UINoticeWarehouse::Escape()
{
    PlayButtonSound();
    CloseSelf();
}
