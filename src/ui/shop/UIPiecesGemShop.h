#pragma once

#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "engine/widgets/Button.h"
#include "shell/screens/BaseUI.h"
#include "ui/common/Gauge.h"

struct TableShopPiecesGem;

/// The chest in which gem pieces collect. From a certain number on, the store sells its contents as whole gems.
class UIPiecesGemShop : public BaseUI {
public:
    /// The opener clears its own badge.
    static UIPiecesGemShop* Show();

private:
    void OnCreate() override;
    void SetData();
    void SetInfo(const TableShopPiecesGem& chest);
    void SetEnablePurchase(const TableShopPiecesGem& chest);
    void OnClickPurchase();
    void ShowPurchasedGems();

    Wired<Button> m_btnClose{this, "m_btnClose"};
    Wired<Button> m_btnGuide{this, "m_btnGuide"};
    Wired<Text> m_textDialog{this, "m_textDialog"};
    Wired<Text> m_textChestLv{this, "m_textChestLv"};
    Wired<Image> m_imgGem{this, "m_imgGem"};
    Wired<Node> m_objTwinkle{this, "m_objTwinkle"};
    Wired<Gauge> m_gauge{this, "m_gauge"};
    Wired<Image> m_imgGemPad{this, "m_imgGemPad"};
    Wired<Text> m_textGemCount{this, "m_textGemCount"};
    Wired<Text> m_textBonusCount{this, "m_textBonusCount"};
    Wired<Button> m_btnPurchase{this, "m_btnPurchase"};
    Wired<Text> m_textPrice{this, "m_textPrice"};
    bool m_isFirstOpen = false;
};
