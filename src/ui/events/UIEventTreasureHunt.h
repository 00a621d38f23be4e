#pragma once

#include "data/tables/TableEnums.h"
#include "engine/render/Image.h"
#include "engine/widgets/Button.h"
#include "ui/common/RewardCell.h"
#include "ui/events/EventRewardPopup.h"

struct TableItemBoost;
struct TableItemTimeTicket;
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
    void ShowReward();
    void StartEffectItems(int count);

    Wired<Image> m_imageChest{this, "m_imageChest"};
    Wired<RewardCell> m_rewardCell{this, "m_rewardCell"};
    Wired<Text> m_textRewardTitle{this, "m_textRewardTitle"};
    Wired<Node> m_textProductionPointDescription{this, "m_textProductionPointDescription"};
    TreasureHuntRewardType m_type = TreasureHuntRewardType::Gold;
    /// The item's row, for those two types.
    const TableItemBoost* m_boost = nullptr;
    const TableItemTimeTicket* m_ticket = nullptr;
    int m_count = 0;
    BigInteger m_rewardGold;
    int m_rewardMultiply = 1;
};

/// Explains the treasure hunt.
class UIEventTreasureHuntInfo : public BaseUI {
private:
    void OnCreate() override;

    Wired<Button> m_buttonOk{this, "m_buttonOk"};
};
