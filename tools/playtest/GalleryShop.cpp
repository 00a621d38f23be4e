/*
 * Opens the shop at a chosen section and goes on to its purchase popups. UIShop::Show goes to the
 * section, and TapInShop adds a wait and a tap for scenes that need a button there. Balances and
 * used offers are set before the shop opens. The two random boost reward scenes make the same tap
 * and differ only in settle time: 4 seconds for the result, 0.85 for the shuffle.
 */
#include "game/Game.h"
#include "game/contents/ContentShop.h"
#include "game/systems/GameSystemContents.h"
#include "game/systems/GameSystemDataWallet.h"
#include "playtest/Gallery.h"
#include "shell/screens/ManagerUI.h"
#include "ui/shop/UINoticePiecesGem.h"
#include "ui/shop/UINoticePlaypoint.h"
#include "ui/shop/UIPiecesGemShop.h"
#include "ui/shop/UIShop.h"

namespace {

void TapInShop(Driver& driver, SHOP_ITEM_TYPE section, std::string_view button)
{
    UIShop::Show(section);
    // The section has to come to rest before the tap, or the button may still be moving.
    driver.Wait(1);
    driver.Tap(button);
}

/// The day's gift taken and the ad draw used: both wait an hour.
void TakeFreeOffers()
{
    ContentShop& shop = Game::Contents().Shop();
    shop.ShowAdsGetGem();
    shop.ShowRandomBoost(SHOP_RANDOM_BOOST_CATEGORY::ADS);
}

} // namespace

GALLERY_SCENE(UIShop)
{
    UIShop::Show(SHOP_ITEM_TYPE::TOP);
}

GALLERY_SCENE(UIShop_packages)
{
    UIShop::Show(SHOP_ITEM_TYPE::PACKAGE);
}

GALLERY_SCENE(UIShop_gems)
{
    UIShop::Show(SHOP_ITEM_TYPE::GEM);
}

GALLERY_SCENE(UIShop_boosts)
{
    // Adds the difference, which is negative above 120: a wallet of 500 gems gets -380. The scene
    // thus does not depend on the gems in the save.
    Game::Wallet().AddGem(120 - Game::Wallet().GetGem());
    UIShop::Show(SHOP_ITEM_TYPE::BOOST);
}

GALLERY_SCENE(UIShop_gems_waiting)
{
    TakeFreeOffers();
    UIShop::Show(SHOP_ITEM_TYPE::GEM);
}

GALLERY_SCENE(UIShop_boosts_waiting)
{
    TakeFreeOffers();
    UIShop::Show(SHOP_ITEM_TYPE::BOOST);
}

GALLERY_SCENE(UIShop_tickets)
{
    UIShop::Show(SHOP_ITEM_TYPE::TIMETICKET);
}

GALLERY_SCENE(UIShopPurchasePackage)
{
    UIShop::Show(SHOP_ITEM_TYPE::PACKAGE);
    driver.Wait(1);
    // Drags the list by 400 units to bring the package into reach; its button is then found by the
    // price on it.
    driver.Drag({360, 400}, {360, 800});
    driver.Wait(1);
    driver.TapLabel("$29.99");
}

GALLERY_SCENE(UIShopPurchasePackage_bought)
{
    TapInShop(driver, SHOP_ITEM_TYPE::PACKAGE, "m_btnPackage");
    // Each tap brings up the popup that holds the next button, so the order is fixed.
    driver.Tap("m_btnBuyConfirm");
    driver.Tap("m_btnAccept");
}

GALLERY_SCENE(UIShopPurchaseGem)
{
    TapInShop(driver, SHOP_ITEM_TYPE::GEM, "UIShop/m_btnGem#4");
    driver.Tap("m_btnAccept");
}

GALLERY_SCENE(UIShopPurchaseBoost)
{
    TapInShop(driver, SHOP_ITEM_TYPE::BOOST, "m_btnOffer#1");
}

GALLERY_SCENE(UIShopPurchaseTimeticket)
{
    TapInShop(driver, SHOP_ITEM_TYPE::TIMETICKET, "UIShopTimeTicket/m_btnOffer#1");
}

GALLERY_SCENE(UIShopBoostRandomRate)
{
    TapInShop(driver, SHOP_ITEM_TYPE::BOOST, "m_btnInfo#1");
}

GALLERY_SCENE(UIShopBoostRandomReward, .settleSeconds = 4)
{
    TapInShop(driver, SHOP_ITEM_TYPE::BOOST, "m_btnBoost#1");
}

GALLERY_SCENE(UIShopBoostRandomReward_shuffling, .settleSeconds = 0.85)
{
    TapInShop(driver, SHOP_ITEM_TYPE::BOOST, "m_btnBoost#1");
}

GALLERY_SCENE(UIPiecesGemShop)
{
    Game::Wallet().AddGemPieces(310);
    UIPiecesGemShop::Show();
}

GALLERY_SCENE(UIPiecesGemShop_filling)
{
    Game::Wallet().AddGemPieces(70);
    UIPiecesGemShop::Show();
}

GALLERY_SCENE(UINoticePiecesGem)
{
    OpenUI<UINoticePiecesGem>();
}

GALLERY_SCENE(UINoticePlaypoint)
{
    OpenUI<UINoticePlaypoint>()->SetData(550, {});
}
