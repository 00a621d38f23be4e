#pragma once

#include "core/BigInteger.h"
#include "engine/text/Text.h"
#include "shell/screens/BaseUI.h"
#include "ui/common/RewardedAdButton.h"
#include "ui/common/ShowADCountPanel.h"

/// Pays what the farm earned while the player was away: once however it is left, or three times after an ad.
class UIOfflineReward : public BaseUI {
    void OnCreate() override;
    void Escape() override;

    void SetCoin();
    void OnClickReceive();
    void CallbackAdsRewardSuccess();
    void Pay(const BigInteger& gold, int coinCount, float delay);

    Wired<Button> m_btnClose{this, "m_btnClose"};
    Wired<Button> m_btnReceive{this, "m_btnReceive"};
    Wired<Text> m_textRewardCoin{this, "m_textRewardCoin"};
    Wired<RewardedAdButton> m_btnReceiveAds{this, "m_btnReceiveAds"};
    Wired<Text> m_textBtnReceive{this, "m_textBtnReceive"};
    Wired<ShowADCountPanel> m_adsCountPanel{this, "m_adsCountPanel"};
    BigInteger m_rewardGold;
};
