#pragma once

#include "engine/widgets/Button.h"
#include "shell/screens/BaseUI.h"
#include "ui/shop/GemPrice.h"

/// A cell that offers an item for gems. A tap opens its popup, unless the gems are short.
class GemOfferCell : public BaseBehaviour {
protected:
    void SetCost(int cost) { m_price->SetCost(cost); }

private:
    void OnCreate() override;
    void OnClick();
    virtual void OpenPurchase() = 0;

    Wired<Button> m_btnOffer{this, "m_btnOffer"};
    Wired<GemPrice> m_price{this, "m_price"};
};

/// The popup that describes such an item and buys it.
class GemOfferPopup : public BaseUI {
protected:
    /// The explanations take these as arguments, round what they stress.
    static constexpr const char* StressOn = "<color=black>";
    static constexpr const char* StressOff = "</color>";

    void SetCost(int cost) { m_textGemCount->SetText(std::to_string(cost)); }

private:
    void OnCreate() override;
    void OnClickBuy();
    /// Shows the row that the cell has selected, in the current language.
    virtual void SetData() = 0;
    /// False, with nothing changed, when the gems are short.
    virtual bool Buy() = 0;

    Wired<Button> m_btnClose{this, "m_btnClose"};
    Wired<Button> m_btnBuy{this, "m_btnBuy"};
    Wired<Text> m_textGemCount{this, "m_textGemCount"};
};
