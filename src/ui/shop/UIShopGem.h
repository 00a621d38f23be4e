#pragma once

#include "engine/widgets/Button.h"
#include "ui/common/Countdown.h"
#include "ui/shop/UIShopCommonGem.h"
#include "ui/shop/UIShopItem.h"

struct Product;
struct TableShopGemston;

/// The shop's gem section: the free gems, and the packs that the store sells.
class UIShopGem : public UIShopItem {
public:
    void SetData() override;

private:
    Wired<Node> m_transRootItem{this, "m_transRootItem"};
};

/// One gem pack. The free one shows how it can be had now: for nothing, for an ad, or after a wait.
class UIShopGemItem : public BaseBehaviour {
public:
    void SetData(const TableShopGemston& row);

private:
    void OnCreate() override;
    void Refresh();
    void SetFree();
    void OnClick();
    void Buy();
    void CallbackInappResult(bool isSuccess, const Product* product);
    void CallbackAdsSuccess();
    void TakeFreeGems(float delay);

    Wired<Button> m_btnGem{this, "m_btnGem"};
    Wired<UIShopCommonGem> m_commonGem{this, "m_commonGem"};
    Wired<Text> m_textName{this, "m_textName"};
    Wired<Node> m_objFirstPurchase{this, "m_objFirstPurchase"};
    Wired<Text> m_textBonusValue{this, "m_textBonusValue"};
    Wired<Node> m_objPrice{this, "m_objPrice"};
    Wired<Text> m_textPrice{this, "m_textPrice"};
    Wired<Node> m_objEnableDailyBonus{this, "m_objEnableDailyBonus"};
    Wired<Node> m_objEnableAds{this, "m_objEnableAds"};
    Wired<Node> m_objDisableAds{this, "m_objDisableAds"};
    Wired<Countdown> m_textTimer{this, "m_textTimer"};
    const TableShopGemston* m_tableShopGem = nullptr;
};
