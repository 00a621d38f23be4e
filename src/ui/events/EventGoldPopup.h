#pragma once

#include "data/tables/TableEnums.h"
#include "ui/events/EventRewardPopup.h"

/// The popup of an event that pays some seconds of the farm's income, or a random multiple of that.
class EventGoldPopup : public EventRewardPopup {
protected:
    using EventRewardPopup::EventRewardPopup;

    /// Fixes the reward by the income of this moment, and shows it.
    void SetData(EventContentType type);
    void RewardResult(bool isMultiple) override;

private:
    Wired<Text> m_textGold{this, "m_textGold"};
    BigInteger m_reward;
    int m_rewardMultiply = 1;
};
