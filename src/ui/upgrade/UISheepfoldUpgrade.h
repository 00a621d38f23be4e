/*
 * Declares the upgrade popup for a pen, which answers the base's questions about level, plan,
 * reward and stats for whichever pen is current. The same popup is pointed at other pens as the
 * player pages.
 */
#pragma once

#include "ui/common/StarSlotList.h"
#include "ui/units/SheepUI.h"
#include "ui/upgrade/UpgradePopup.h"

class StructureSheepfold;

/// Raises the level of a pen.
class UISheepfoldUpgrade : public UpgradePopup {
public:
    UISheepfoldUpgrade();

    // Takes an index counted from 0. It may be called again at any time to switch pens, and must
    // be called before the first drawing.
    void SetUpgradeData(int index);

private:
    int GetLevel() const override;
    UpgradePlan Plan() const override;
    std::optional<Milestone> NextMilestone() const override;
    void ShowStats(std::optional<int> upgradedLevel) override;
    int Buy(const UpgradePlan& plan) override;
    void MoveToSheepfold(bool isNext) override;
    void ShowSheep();

    Wired<Text> m_textIndex{this, "m_textIndex"};
    Wired<Text> m_textSheepName{this, "m_textSheepName"};
    Wired<SheepUI> m_sheep{this, "m_sheep"};
    Wired<StarSlotList> m_stars{this, "m_stars"};
    Wired<UpgradeStat> m_statProduction{this, "m_statProduction"};
    Wired<UpgradeStat> m_statEating{this, "m_statEating"};
    Wired<UpgradeStat> m_statMoving{this, "m_statMoving"};

    // The current pen, replaced at each step to another.
    Ref<StructureSheepfold> m_sheepfold;
    /// The last open pen, as of the first step to another.
    std::optional<int> m_maxIndex;
};
