#pragma once

#include "core/BigInteger.h"
#include "data/AnalyticsEnums.h"
#include "shell/screens/BaseUI.h"
#include "ui/common/RewardedAdButton.h"
#include "ui/common/ShowADCountPanel.h"

/// The rule by which every event pays: closing takes the single reward, an ad takes a multiple of it, and whichever
/// comes first is the only one paid. The panel then hides, and the screen closes once the reward has flown home.
class EventRewardPopup : public BaseUI {
protected:
    explicit EventRewardPopup(ADS_PLACE adPlace) : m_adPlace(adPlace) {}

    void OnCreate() override;
    /// The close button and the back key, until a reward has been chosen.
    virtual void OnClickClose() { ChooseReward(false); }
    /// Pays, through a fly-in that ends in `Release`. Runs at most once.
    virtual void RewardResult(bool isMultiple) = 0;
    virtual void Release() { CloseSelf(); }

    void StartEffectGold(const BigInteger& amount, bool isAds);
    /// Writes "Get 300%" on the ad button.
    void ShowAdPercent(int multiple);
    static void CountEventAchievement();

    Wired<Text> m_textAD{this, "m_textAD"};

private:
    void Escape() override;
    void ChooseReward(bool isMultiple);
    void ShowADResult();

    Wired<Node> m_objBase{this, "m_objBase"};
    Wired<Button> m_buttonClose{this, "m_buttonClose"};
    Wired<RewardedAdButton> m_buttonAD{this, "m_buttonAD"};
    Wired<ShowADCountPanel> m_adCountPanel{this, "m_adCountPanel"};
    ADS_PLACE m_adPlace;
    bool m_isReward = false;
};
