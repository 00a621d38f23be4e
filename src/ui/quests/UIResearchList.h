#pragma once

#include "data/tables/DataGroupContents.h"
#include "engine/render/Image.h"
#include "engine/render/ParticleSystem.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"
#include "shell/screens/BaseUI.h"
#include "ui/common/Gauge.h"

#include <vector>

/// One research of the tier, with the button that raises it by a level.
class SlotResearchOrder : public BaseBehaviour {
public:
    /// With the research and its cost.
    Signal<ResearchType, int> EventUpgrade;

    void SetSlotData(const SlotResearchOrderData& data);

private:
    void OnCreate() override;

    bool CheckAvailableResearchUpgrade() const;
    bool CanUpgrade() const;
    void SetButtonUpgradeState();
    void OnClickUpgrade();

    Wired<Image> m_imageIcon{this, "m_imageIcon"};
    Wired<Text> m_textLevel{this, "m_textLevel"};
    Wired<Text> m_textResearchTitle{this, "m_textResearchTitle"};
    Wired<Text> m_textResearchContent{this, "m_textResearchContent"};
    Wired<Gauge> m_gauge{this, "m_gauge"};
    Wired<Button> m_buttonUpgrade{this, "m_buttonUpgrade"};
    Wired<Text> m_textUpgradeCost{this, "m_textUpgradeCost"};
    Wired<Node> m_completed{this, "m_completed"};
    Wired<ParticleSystem> m_sparkles{this, "m_sparkles"};
    SlotResearchOrderData m_data;
};

/// Spends the farm's research points on the five researches of its tier, and moves on when all five are done.
class UIResearchList : public BaseUI {
    void OnCreate() override;
    void Close() override;

    void RefreshSlotList();
    SlotResearchOrder& GetSlot(std::size_t position);
    void RefreshTier();
    void RefreshResearchPoint();
    bool CheckMaxLevel() const;
    bool CheckAvailableLevelUp() const { return m_CurrentPoint >= m_TotalRequestPoint; }
    void OnUpgradeResearchSlot(ResearchType type, int cost);
    void OnClickUpgradeResearchTear();

    Wired<Button> m_buttonClose{this, "m_buttonClose"};
    Wired<Text> m_textResearchPoint{this, "m_textResearchPoint"};
    Wired<ScrollView> m_scrollView{this, "m_scrollView"};
    Wired<Node> m_transformContentParent{this, "m_transformContentParent"};
    Wired<Text> m_textUpgradeTitle{this, "m_textUpgradeTitle"};
    Wired<Gauge> m_gaugeTier{this, "m_gaugeTier"};
    Wired<Button> m_buttonTier{this, "m_buttonTier"};
    Wired<Text> m_textButtonTier{this, "m_textButtonTier"};
    Wired<ParticleSystem> m_confetti{this, "m_confetti"};
    std::vector<Ref<SlotResearchOrder>> m_listSlot;
    /// The points that the whole tier takes, and those spent on it so far.
    int m_TotalRequestPoint = 0;
    int m_CurrentPoint = 0;
};
