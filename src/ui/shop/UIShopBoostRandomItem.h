#pragma once

#include "core/BaseBehaviour.h"
#include "data/tables/TableEnums.h"
#include "engine/render/Image.h"
#include "engine/widgets/Button.h"
#include "ui/common/Countdown.h"
#include "ui/shop/GemPrice.h"

/// What tells the two random draws apart to the eye.
struct RandomBoostLook {
    static RandomBoostLook Of(SHOP_RANDOM_BOOST_CATEGORY type);

    const char* titleKey;
    const char* pad;
    const char* icon;
};

/// The cell of one random draw: for gems at any time, or for an ad once an hour.
class UIShopBoostRandomItem : public BaseBehaviour {
public:
    void SetData(SHOP_RANDOM_BOOST_CATEGORY type);

private:
    void OnCreate() override;
    void SetButton();
    void OnClick();
    void OnClickRate();

    Wired<Button> m_btnBoost{this, "m_btnBoost"};
    Wired<Button> m_btnInfo{this, "m_btnInfo"};
    Wired<Image> m_imgPad{this, "m_imgPad"};
    Wired<Image> m_imgIcon{this, "m_imgIcon"};
    Wired<Text> m_textTitle{this, "m_textTitle"};
    Wired<Node> m_objAlert{this, "m_objAlert"};
    Wired<Node> m_objAds{this, "m_objAds"};
    Wired<Node> m_objWaitTime{this, "m_objWaitTime"};
    Wired<Countdown> m_textWaitTime{this, "m_textWaitTime"};
    Wired<GemPrice> m_objBuy{this, "m_objBuy"};
    SHOP_RANDOM_BOOST_CATEGORY m_randomType = SHOP_RANDOM_BOOST_CATEGORY::GEM;
};
