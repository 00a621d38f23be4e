/*
 * Declares the popup for buying one shop package and the row for a single reward in it. SetData
 * takes the package by reference, a press on the button has its handler in OnClickBuyConfirm, and
 * CallbackInappResult has the shape of a store's answer: a success flag with the product.
 */
#pragma once

#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "engine/widgets/Button.h"
#include "shell/screens/BaseUI.h"

struct Product;
struct TableShopPackage;
struct TableShopPackageReward;

/// Lists what the selected package holds and buys it from the store. Once it is bought, the same button closes it.
class UIShopPurchasePackage : public BaseUI {
    void OnCreate() override;
    void SetData(const TableShopPackage& package);
    void OnClickBuyConfirm();
    void CallbackInappResult(bool isSuccess, const Product* product);

    Wired<Button> m_btnClose{this, "m_btnClose"};
    Wired<Text> m_textName{this, "m_textName"};
    Wired<Image> m_imgPackage{this, "m_imgPackage"};
    Wired<Node> m_objComplete{this, "m_objComplete"};
    Wired<Text> m_textPurchaseComplete{this, "m_textPurchaseComplete"};
    Wired<Node> m_transRootRewardItem{this, "m_transRootRewardItem"};
    Wired<Button> m_btnBuyConfirm{this, "m_btnBuyConfirm"};
    Wired<Text> m_textBuyConfirm{this, "m_textBuyConfirm"};
    Wired<Text> m_textBuyPrice{this, "m_textBuyPrice"};
    // Held by value, so it does not depend on how long the package's row lives.
    std::string m_inappID;
    // Starts false, so a new popup begins as not yet bought.
    bool m_isPurchased = false;
};

/// One line of a package's contents.
class UIShopPackageRewardItem : public BaseBehaviour {
public:
    void SetData(const TableShopPackageReward* reward);

private:
    void SetTranslate();

    Wired<Image> m_imgIcon{this, "m_imgIcon"};
    Wired<Text> m_textName{this, "m_textName"};
    Wired<Text> m_textCount{this, "m_textCount"};
    // Borrowed, not owned, and null on a new item.
    const TableShopPackageReward* m_reward = nullptr;
};
