/*
 * Declares the popup that follows a gem purchase; it has no SetData, as its content comes from the
 * selected pack.
 */
#pragma once

#include "engine/widgets/Button.h"
#include "shell/screens/BaseUI.h"
#include "ui/shop/UIShopCommonGem.h"

/// Shows the gems that the selected pack has just given.
class UIShopPurchaseGem : public BaseUI {
    void OnCreate() override;

    Wired<Button> m_btnClose{this, "m_btnClose"};
    // Closes the popup just as m_btnClose does; it buys nothing.
    Wired<Button> m_btnBuyConfirm{this, "m_btnBuyConfirm"};
    Wired<UIShopCommonGem> m_commonGem{this, "m_commonGem"};
    Wired<Text> m_textName{this, "m_textName"};
    Wired<Text> m_textGemCount{this, "m_textGemCount"};
    Wired<Text> m_textCount{this, "m_textCount"};
};
