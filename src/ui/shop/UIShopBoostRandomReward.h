#pragma once

#include "engine/widgets/Button.h"
#include "shell/screens/BaseUI.h"
#include "ui/shop/UIShopBoostRandomShuffle.h"

/// Draws a random boost and reveals it. The boost is the player's before the shuffle starts.
class UIShopBoostRandomReward : public BaseUI {
public:
    /// Takes the gems or starts the hour's rest, and draws in this popup. The caller has checked that it may.
    static void PayAndDraw(SHOP_RANDOM_BOOST_CATEGORY type);

private:
    void OnCreate() override;
    void SetData(SHOP_RANDOM_BOOST_CATEGORY type);
    void OnCompleteShuffle();
    bool CanDrawAgain() const;
    void OnClickConfirm();

    Wired<Button> m_btnClose{this, "m_btnClose"};
    Wired<UIShopBoostRandomShuffle> m_shuffle{this, "m_shuffle"};
    Wired<Node> m_objComplete{this, "m_objComplete"};
    Wired<Animator> m_animLight{this, "m_animLight"};
    Wired<Animator> m_animSheep{this, "m_animSheep"};
    Wired<Button> m_btnConfirm{this, "m_btnConfirm"};
    /// The confirm button's two faces: done, and another draw for gems.
    Wired<Node> m_objAds{this, "m_objAds"};
    Wired<Node> m_objGem{this, "m_objGem"};
    Wired<Text> m_textPrice{this, "m_textPrice"};
    SHOP_RANDOM_BOOST_CATEGORY m_type = SHOP_RANDOM_BOOST_CATEGORY::GEM;
};
