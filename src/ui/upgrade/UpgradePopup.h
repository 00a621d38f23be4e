#pragma once

#include "engine/animation/Animator.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "game/structures/UpgradePlan.h"
#include "shell/screens/BaseUI.h"
#include "ui/common/ButtonLongClick.h"
#include "ui/common/Gauge.h"
#include "ui/common/TabBar.h"

#include <optional>
#include <string>
#include <string_view>

enum class GameStructureType : int;

/// One line of an upgrade popup: a value now, and what the chosen levels would make of it.
class UpgradeStat : public Component {
public:
    void Show(std::string value, std::string gain);
    // Without an `upgraded` value, the line shows no gain.
    void ShowAmount(const BigInteger& now, const BigInteger* upgraded);
    void ShowSeconds(float now, const float* upgraded);

private:
    Wired<Text> m_textValue{this, "m_textValue"};
    Wired<Text> m_textGain{this, "m_textGain"};
};

/// What the pens' and the factory's upgrade popups share: the choice of multiple, the button with its price, the way
/// to the next milestone, and the arrows that lead round the farm.
class UpgradePopup : public BaseUI {
public:
    Node* GetRectTransformButtonClose() const { return m_buttonClose->GetNode(); }
    Node* GetRectTransformButtonUpgrade() const { return m_buttonUpgrade->GetNode(); }

protected:
    /// The next reward on a structure's track.
    struct Milestone {
        int previousLevel = 0;
        int level = 0;
        int gems = 0;
        bool isWorker = false;
    };

    UpgradePopup(GameStructureType type, std::string_view titleKey) : m_type(type), m_titleKey(titleKey) {}

    void OnCreate() override;
    /// Shows the structure as it is now.
    void Fill();

    virtual int GetLevel() const = 0;
    virtual UpgradePlan Plan() const = 0;
    /// None when all are earned.
    virtual std::optional<Milestone> NextMilestone() const = 0;
    /// `upgradedLevel` is none at the top level.
    virtual void ShowStats(std::optional<int> upgradedLevel) = 0;
    /// Returns the gems of the milestones passed, which are still to be paid.
    virtual int Buy(const UpgradePlan& plan) = 0;
    virtual void MoveToSheepfold(bool isNext) = 0;

private:
    int GetMultiple() const;
    void OnClickTab(int index);
    void OnClickUpgrade();
    void OnClickClose();
    void RefreshUpgradeInfo();
    void RefreshRewardLevelInfo();
    void MoveGauge(float share);
    Routine ShowFullGauge();

    Wired<Text> m_textTitle{this, "m_textTitle"};
    Wired<Button> m_buttonClose{this, "m_buttonClose"};
    Wired<Button> m_buttonPrevious{this, "m_buttonPrevious"};
    Wired<Button> m_buttonNext{this, "m_buttonNext"};
    Wired<Text> m_textNextReward{this, "m_textNextReward"};
    Wired<Gauge> m_gaugeReward{this, "m_gaugeReward"};
    Wired<Node> m_boardReward{this, "m_boardReward"};
    Wired<Image> m_imageReward{this, "m_imageReward"};
    Wired<Text> m_textRewardCount{this, "m_textRewardCount"};
    Wired<TabBar> m_tabsMultiple{this, "m_tabsMultiple"};
    Wired<Button> m_buttonUpgrade{this, "m_buttonUpgrade"};
    Wired<ButtonLongClickForUpgrade> m_buttonLongUpgrade{this, "m_buttonUpgrade"};
    Wired<Text> m_textLevel{this, "m_textLevel"};
    Wired<Node> m_rowCost{this, "m_rowCost"};
    Wired<Text> m_textCost{this, "m_textCost"};
    Wired<Animator> m_animatorUpgradeEffect{this, "m_animatorUpgradeEffect"};

    GameStructureType m_type;
    std::string m_titleKey;
    float m_gaugeShare = 0;
    RoutineHandle m_fullGauge;
    /// The tutorial lets one upgrade through.
    bool m_isTutorial = false;
};
