#pragma once

#include "data/tables/ItemRows.h"
#include "engine/animation/Animator.h"
#include "shell/screens/BaseUI.h"
#include "ui/common/Countdown.h"
#include "ui/common/Gauge.h"
#include "ui/common/RewardCell.h"
#include "ui/common/RewardedAdButton.h"

#include <vector>

/// The day's three rewarded ads, each of which pays gems and a boost.
class UIDailyADReward : public BaseUI {
    /// One ad, from the tap until its reward is claimed.
    struct Viewing {
        int rewardIndex = 0;
        /// Tells whether midnight has passed since the tap.
        DateTime dayEnd;
    };

    void OnCreate() override;
    void Escape() override;

    void SetReawrdBoard();
    void RefreshData();
    void OnClickShowAD();
    void SetRewardResult();
    void ShowReward();
    void OnClickClaim();
    Routine CloseEffect();

    Wired<Button> m_buttonClose{this, "m_buttonClose"};
    WiredList<RewardCell> m_arrRewardBoardSlot{this, "m_arrRewardBoardSlot"};
    WiredList<Node> m_arrRewardBoardTimer{this, "m_arrRewardBoardTimer"};
    WiredList<Node> m_arrRewardBoardCheck{this, "m_arrRewardBoardCheck"};
    Wired<Gauge> m_gauge{this, "m_gauge"};
    Wired<RewardedAdButton> m_buttonShowAd{this, "m_buttonShowAd"};
    Wired<Countdown> m_textDailyAdTime{this, "m_textDailyAdTime"};
    Wired<Animator> m_animatorReward{this, "m_animatorReward"};
    Wired<RewardCell> m_rewardGem{this, "m_rewardGem"};
    Wired<RewardCell> m_rewardBoost{this, "m_rewardBoost"};
    Wired<Button> m_buttonClaim{this, "m_buttonClaim"};

    /// Both have a row for each of the day's ads.
    std::vector<TableRewardContents> m_RewardGemInfo;
    std::vector<TableRewardContents> m_RewardItemInfo;
    Viewing m_viewing;
    bool m_isShowingResult = false;
};
