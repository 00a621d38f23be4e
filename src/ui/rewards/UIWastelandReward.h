#pragma once

#include "engine/text/Text.h"
#include "engine/widgets/Button.h"
#include "shell/screens/BaseUI.h"
#include "ui/common/RewardCell.h"

struct TableRewardWasteland;

/// Celebrates a cleared wasteland. Its reward is granted as the popup is filled; the gems reach the balance on OK.
class UIWastelandReward : public BaseUI {
public:
    /// `index` counts from 0. Without a row there is no reward. `callback` runs on OK.
    void SetData(int index, const TableRewardWasteland* data, Callback<> callback);

private:
    void OnCreate() override;
    void Escape() override { OnClickOk(); }
    void GrantGems(int gems);
    void GrantBoost(int boostIndex);
    void OnClickOk();

    Wired<Text> m_textRewardDescription{this, "m_textRewardDescription"};
    Wired<RewardCell> m_rewardGem{this, "m_rewardGem"};
    Wired<RewardCell> m_rewardBoost{this, "m_rewardBoost"};
    Wired<Button> m_buttonOk{this, "m_buttonOk"};
    Callback<> m_eventClose;
    bool m_hasGems = false;
};
