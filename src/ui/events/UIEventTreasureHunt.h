#pragma once

#include "engine/widgets/Button.h"
#include "ui/common/RewardCell.h"
#include "ui/events/EventRewardPopup.h"

struct TableRewardContents;

/// Draws what a found chest holds, and pays it.
class UIEventTreasureHunt : public EventRewardPopup {
public:
    UIEventTreasureHunt() : EventRewardPopup(ADS_PLACE::TreasureHunt) {}

    /// Shows this reward in place of the one that was drawn.
    void SetData(const TableRewardContents& reward);

private:
    void OnCreate() override;
    void RewardResult(bool isMultiple) override;
    void Release() override;
    void ShowReward();
    void StartEffectItems(int count);

    Wired<RewardCell> m_rewardCell{this, "m_rewardCell"};
    Wired<Text> m_textRewardTitle{this, "m_textRewardTitle"};
    Wired<Node> m_textProductionPointDescription{this, "m_textProductionPointDescription"};
    const TableRewardContents* m_rewardInfo = nullptr;
    BigInteger m_rewardGold;
    int m_rewardMultiply = 1;
};

/// Explains the treasure hunt.
class UIEventTreasureHuntInfo : public BaseUI {
private:
    void OnCreate() override;

    Wired<Button> m_buttonOk{this, "m_buttonOk"};
};
