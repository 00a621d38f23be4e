#pragma once

#include "engine/animation/Animator.h"
#include "engine/widgets/Button.h"
#include "shell/screens/BaseUI.h"
#include "ui/common/RewardCell.h"

/// Pays a gold quest: a product for the collection, and either gems or gold.
class UIQuestGoldReward : public BaseUI {
public:
    /// Draws the reward and books it. The callback runs when the player has taken it.
    void SetData(Callback<> onClose);

private:
    void OnCreate() override;
    void Escape() override;

    void SetRewardProduct();
    void SetRewardCurrency();
    void OnClickOk();
    Routine CloseEffect();

    Wired<Node> m_body{this, "m_body"};
    Wired<Animator> m_animatorReward{this, "m_animatorReward"};
    Wired<RewardCell> m_cellProduct{this, "m_cellProduct"};
    Wired<RewardCell> m_cellCurrency{this, "m_cellCurrency"};
    Wired<Button> m_buttonOk{this, "m_buttonOk"};
    Callback<> EventClose;
    bool m_paysGems = false;
    bool m_isClose = false;
};
