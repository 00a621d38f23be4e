/*
 * Shows a package's contents and sells it. OnCreate takes the selected package from LocalData, and
 * SetData fills in the price and a cell for each reward. The confirm button first starts the store
 * purchase; a successful result turns the same popup into its completed view, where that button
 * closes it. LookOf turns a reward's type into an icon and a translated name, and is asked again
 * when the language changes.
 */
#include "ui/shop/UIShopPurchasePackage.h"

#include "data/LocalDataGroup.h"
#include "data/ManagerData.h"
#include "data/tables/DataGroupContents.h"
#include "data/tables/DataGroupItem.h"
#include "game/Game.h"
#include "shell/resources/ResourceLoader.h"
#include "shell/services/InAppManager.h"
#include "shell/sound/ManagerSound.h"
#include "shell/translation/ManagerTranslate.h"
#include "ui/common/Durations.h"
#include "ui/shop/ShopProducts.h"
#include "ui/shop/UIShopItem.h"

REGISTER_COMPONENT(UIShopPurchasePackage);
REGISTER_COMPONENT(UIShopPackageRewardItem);

namespace {

struct RewardLook {
    Sprite icon;
    std::string name;
};

std::string WithDuration(const std::string& name, int minutes)
{
    return Format("{0}({1})", name, FormatDuration(minutes));
}

/// Empty for what no package can give.
RewardLook LookOf(const TableShopPackageReward& reward)
{
    const DataGroupItem& items = Game::Tables().ItemInfo();
    switch (reward.type) {
    case SHOP_PACKAGE_REWARD_TYPE::GEMSTONE:
        return {Sprite::Load("Icons/Common/gem"), Translate("Shop06")};
    case SHOP_PACKAGE_REWARD_TYPE::DOUBLE_EARN:
        return {ResourceLoader::LoadIconItemBoost("icon_unlimited"), Translate("Shop09")};
    case SHOP_PACKAGE_REWARD_TYPE::BOOST:
        // The reward's index points into the boost table here and into the ticket table below. An
        // index without a row gives an empty look.
        if (const TableItemBoost* boost = items.GetItemBoostInfo(reward.rewardIndex))
            return {ResourceLoader::LoadIconItemBoost(boost->icon),
                    WithDuration(Translate("Shop10", boost->multiple), boost->time)};
        return {};
    case SHOP_PACKAGE_REWARD_TYPE::TIMETICKET:
        if (const TableItemTimeTicket* ticket = items.GetItemTimeTicketInfo(reward.rewardIndex))
            return {Sprite::Load("Icons/Common/ticket"), WithDuration(Translate("Shop08"), ticket->time)};
        return {};
    default:
        return {};
    }
}

std::vector<const TableShopPackageReward*> ContentsOf(const TableShopPackage& package)
{
    std::vector<const TableShopPackageReward*> contents;
    for (const int index : package.GetRewards()) {
        const TableShopPackageReward* reward = Game::Tables().ContentsInfo().GetTableShopPackageReward(index);
        // Missing rewards and NONE entries are dropped here, so that they do not leave blank cells
        // in the list.
        if (reward && reward->type != SHOP_PACKAGE_REWARD_TYPE::NONE)
            contents.push_back(reward);
    }
    return contents;
}

} // namespace

void UIShopPurchasePackage::OnCreate()
{
    BindButton(m_btnClose, {this, &UIShopPurchasePackage::CloseSelf});
    BindButton(m_btnBuyConfirm, {this, &UIShopPurchasePackage::OnClickBuyConfirm});
    // With nothing selected, the popup keeps its layout's defaults, and m_inappID is not set from
    // a package.
    if (const TableShopPackage* package = Game::Tables().LocalData().GetSelectShopPackageData())
        SetData(*package);
}

void UIShopPurchasePackage::SetData(const TableShopPackage& package)
{
    // Kept for two uses: to start the purchase, and to recognise its result in
    // CallbackInappResult.
    m_inappID = ShopProducts::IdOf(package.inappIndex);
    SetTextKey(m_textName, package.name);
    m_imgPackage->SetSprite(ResourceLoader::LoadSpriteShopPackage(package.index));
    m_textBuyPrice->SetText(ShopProducts::PriceOf(package.inappIndex));
    // The vector is a temporary that lives until FillCells returns. The cells keep the pointers
    // inside it, which lead to the table's rows and not into the vector.
    FillCells<UIShopPackageRewardItem>(m_transRootRewardItem, "UI/UIShopPackageRewardItem", ContentsOf(package));
}

void UIShopPurchasePackage::OnClickBuyConfirm()
{
    // One button serves both steps; after a purchase it must not start a second one.
    if (m_isPurchased)
        CloseSelf();
    else
        InAppManager::Instance()->Puchase(m_inappID, {this, &UIShopPurchasePackage::CallbackInappResult});
}

void UIShopPurchasePackage::CallbackInappResult(bool isSuccess, const Product* product)
{
    // The product is read after the success test, and a result for any other product leaves the
    // popup as it is.
    if (!isSuccess || product->id != m_inappID)
        return;
    PlaySound(SoundSFXType::TransformComplete);
    // Never reset here, so the popup stays in its completed view until it closes.
    m_isPurchased = true;
    m_objComplete->SetActive(true);
    m_textBuyPrice->SetActive(false);
    m_textName->SetActive(false);
    m_textPurchaseComplete->SetActive(true);
    SetTextKey(m_textPurchaseComplete, "Shop18");
    SetTextKey(m_textBuyConfirm, "Normal08");
}

void UIShopPackageRewardItem::SetData(const TableShopPackageReward* reward)
{
    // Set before FollowLanguage, because SetTranslate dereferences it without a test.
    m_reward = reward;
    SetTextKey(m_textCount, "Collection_sheep10", reward->count);
    FollowLanguage({this, &UIShopPackageRewardItem::SetTranslate});
}

void UIShopPackageRewardItem::SetTranslate()
{
    // Builds icon and name together, so a language change loads the icon again too. The look is a
    // local copy, which is why its parts can be moved out.
    RewardLook look = LookOf(*m_reward);
    m_imgIcon->SetSprite(std::move(look.icon));
    m_textName->SetText(std::move(look.name));
}
