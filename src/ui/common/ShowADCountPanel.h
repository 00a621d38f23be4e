#pragma once

#include "data/save/SaveEnums.h"
#include "engine/widgets/Button.h"
#include "ui/common/Gauge.h"

/// Counts the ads watched in reward popups on this farm, and pays gems for every five.
class ShowADCountPanel : public Component {
public:
    static constexpr int RewardGem = 50;
    static constexpr int MaxShowADCount = 5;

    void Initialize(AccrueCountType type = AccrueCountType::ShowADReward);
    /// Call it when an ad has paid. Returns the count, which stops at the maximum.
    int AddShowADCount();
    int GetCurrentADCount() const { return m_currentADCount; }

private:
    void OnCreate() override;
    void RefreshInfo();
    void GetReward();

    Wired<Gauge> m_gauge{this, "m_gauge"};
    Wired<Node> m_backlight{this, "m_backlight"};
    Wired<Button> m_buttonReward{this, "m_buttonReward"};
    Wired<Node> m_transformButtonIcon{this, "m_transformButtonIcon"};
    Wired<Text> m_textRewardGem{this, "m_textRewardGem"};
    Wired<Node> m_textRewardAccept{this, "m_textRewardAccept"};
    AccrueCountType m_countType = AccrueCountType::ShowADReward;
    int m_currentADCount = 0;
    bool m_isGetReward = false;
};
