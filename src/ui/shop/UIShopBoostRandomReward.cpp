/*
 * Runs one draw from payment to reveal. PayAndDraw opens the popup, makes the draw in ContentShop
 * and calls SetData, which reads the result back and hands it to the shuffle. The shuffle calls
 * OnCompleteShuffle when its clips end, and the confirm button then either closes the popup or
 * starts again through PayAndDraw.
 */
#include "ui/shop/UIShopBoostRandomReward.h"

#include "data/ManagerData.h"
#include "data/tables/DataGroupItem.h"
#include "game/Game.h"
#include "game/contents/ContentShop.h"
#include "game/systems/GameSystemContents.h"
#include "game/systems/GameSystemDataWallet.h"
#include "shell/screens/ManagerUI.h"
#include "shell/sound/ManagerSound.h"

REGISTER_COMPONENT(UIShopBoostRandomReward);

namespace {

constexpr float DimmerAlpha = 0.9f;

} // namespace

void UIShopBoostRandomReward::PayAndDraw(SHOP_RANDOM_BOOST_CATEGORY type)
{
    auto* popup = OpenUI<UIShopBoostRandomReward>({.useAnimation = false, .alpha = DimmerAlpha});
    // Tested before ShowRandomBoost, so that a popup that fails to open costs nothing.
    if (!popup)
        return;
    // Must come before SetData, which asks the shop for the item that this call has drawn.
    Game::Contents().Shop().ShowRandomBoost(type);
    popup->SetData(type);
}

void UIShopBoostRandomReward::OnCreate()
{
    BindButton(m_btnClose, {this, &UIShopBoostRandomReward::CloseSelf});
    BindButton(m_btnConfirm, {this, &UIShopBoostRandomReward::OnClickConfirm});
    m_textPrice->SetText(std::to_string(ContentShop::RandomBoostGemCost));
}

void UIShopBoostRandomReward::SetData(SHOP_RANDOM_BOOST_CATEGORY type)
{
    m_type = type;
    const TableRandomBoostItem* drawn = Game::Contents().Shop().GetRandomBoostItem(type);
    const TableItemBoost* prize = drawn ? Game::Tables().ItemInfo().GetItemBoostInfo(drawn->item) : nullptr;
    // Covers both a missing draw and an item without a boost row; there is nothing to reveal.
    if (!prize) {
        CloseSelf();
        return;
    }
    m_animLight->Play("draw");
    m_animSheep->Play("idle");
    // Hidden while the cards shuffle, so that a new draw cannot be confirmed halfway;
    // OnCompleteShuffle brings it back.
    m_btnConfirm->SetActive(false);
    m_objComplete->SetActive(false);
    m_shuffle->SetData(type, *prize, {this, &UIShopBoostRandomReward::OnCompleteShuffle});
}

void UIShopBoostRandomReward::OnCompleteShuffle()
{
    PlaySound(SoundSFXType::TransformComplete);
    m_animLight->Play("complete");
    m_animSheep->Play("complete");
    m_objComplete->SetActive(true);
    m_btnConfirm->SetActive(true);

    const bool offersMore = CanDrawAgain();
    m_btnClose->SetActive(offersMore);
    m_objGem->SetActive(offersMore);
    m_objAds->SetActive(!offersMore);
}

bool UIShopBoostRandomReward::CanDrawAgain() const
{
    return m_type == SHOP_RANDOM_BOOST_CATEGORY::GEM && Game::Wallet().GetGem() >= ContentShop::RandomBoostGemCost;
}

void UIShopBoostRandomReward::OnClickConfirm()
{
    // Gems may have arrived since the shuffle ended, and a button that shows no price must not spend them.
    if (m_objGem->IsActiveSelf() && CanDrawAgain())
        PayAndDraw(m_type);
    else
        CloseSelf();
}
