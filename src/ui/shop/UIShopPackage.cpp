/*
 * Lists the packages not yet bought and opens the purchase popup for the one clicked. The click
 * passes the package through LocalData, where UIShopPurchasePackage picks it up.
 */
#include "ui/shop/UIShopPackage.h"

#include "data/LocalDataGroup.h"
#include "data/ManagerData.h"
#include "data/save/DataGroupSave.h"
#include "data/tables/DataGroupContents.h"
#include "game/Game.h"
#include "shell/resources/ResourceLoader.h"
#include "shell/screens/ManagerUI.h"
#include "ui/shop/ShopProducts.h"
#include "ui/shop/UIShopPurchasePackage.h"

#include <functional>

REGISTER_COMPONENT(UIShopPackage);
REGISTER_COMPONENT(UIShopPackageItem);

void UIShopPackage::SetData()
{
    // A vector cannot hold plain references, hence the wrappers, which convert back when FillCells
    // calls SetData. With the second of three packages bought, the cells get the first and third,
    // and a leftover third cell is destroyed.
    std::vector<std::reference_wrapper<const TableShopPackage>> unbought;
    for (const TableShopPackage& package : Game::Tables().ContentsInfo().GetTable_ShopPackageInfo())
        if (!Game::Save().GetSaveShopPackage(package.index)->isPurchased)
            unbought.emplace_back(package);
    FillCells<UIShopPackageItem>(m_transRootItem, "UI/UIShopPackageItem", unbought);
}

void UIShopPackageItem::OnCreate()
{
    BindButton(m_btnPackage, {this, &UIShopPackageItem::OnClick});
}

void UIShopPackageItem::SetData(const TableShopPackage& row)
{
    m_tableShopPackage = &row;
    m_imgPackage->SetSprite(ResourceLoader::LoadSpriteShopPackage(row.index));
    m_textPrice->SetText(ShopProducts::PriceOf(row.inappIndex));
    SetTextKey(m_textName, row.name);
}

void UIShopPackageItem::OnClick()
{
    // Must come before OpenUI, since the popup reads the selection in its OnCreate.
    Game::Tables().LocalData().SetSelectShopPackageData(m_tableShopPackage);
    OpenUI<UIShopPurchasePackage>();
}
