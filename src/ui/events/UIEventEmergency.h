/*
 * Declares a reward popup whose four pages share one screen. SetDisplayState is the way in:
 * OnCreate does not call it, so whoever opens the screen picks the page. The page then decides
 * what closing does, and the target and reward set with it are used when the order starts or pays.
 */
#pragma once

#include "engine/animation/Animator.h"
#include "ui/events/EventRewardPopup.h"

/// The viking's rush order: offers it, confirms it, and afterwards pays for it or offers another try.
/// The main screen counts the gold and the time in between.
class UIEventEmergency : public EventRewardPopup {
public:
    // SetDisplayState walks all the values and looks each up in m_arrStateObjects, so a new page
    // needs a node of its own there.
    NAMED_MEMBER_ENUM(EmergencyPopupType, Quest, Quest_Accept, Success, Fail);

    UIEventEmergency() : EventRewardPopup(ADS_PLACE::UrgentQuantity_Reward) {}

    void SetDisplayState(EmergencyPopupType page);

private:
    void OnCreate() override;
    void OnClickClose() override;
    void RewardResult(bool isMultiple) override;
    // Runs when the reward's coins have landed; false ends the order instead of starting another
    // try.
    void Release() override { SetEventActivate(false); }

    void SetAmounts(const BigInteger& target);
    void SetTexts();
    void OnClickQuestAccept();
    void ShowADResultRetry();
    void SetEventActivate(bool isActive);

    Wired<Text> m_textTitle{this, "m_textTitle"};
    Wired<Animator> m_animatorMessageBox{this, "m_animatorMessageBox"};
    Wired<Animator> m_animatorViking{this, "m_animatorViking"};
    Wired<Text> m_textMessage{this, "m_textMessage"};
    WiredKeyed<Node, EmergencyPopupType> m_arrStateObjects{this, "m_arrStateObjects"};
    Wired<Node> m_objQuestInfo{this, "m_objQuestInfo"};
    Wired<Node> m_objAdCount{this, "m_objAdCount"};
    Wired<Text> m_textQuestValue{this, "m_textQuestValue"};
    Wired<Text> m_textQuestTimeValue{this, "m_textQuestTimeValue"};
    Wired<Text> m_textQuestRewardValue{this, "m_textQuestRewardValue"};
    Wired<Text> m_textSuccessGold{this, "m_textSuccessGold"};
    Wired<Button> m_buttonQuestAccept{this, "m_buttonQuestAccept"};
    Wired<Button> m_buttonQuestAcceptOk{this, "m_buttonQuestAcceptOk"};
    Wired<RewardedAdButton> m_buttonFailADRetry{this, "m_buttonFailADRetry"};
    EmergencyPopupType m_popupType = EmergencyPopupType::Quest;
    BigInteger m_target;
    // The payment without an ad; RewardResult applies AdMultiple on top.
    BigInteger m_reward;
    // Kept so that a change of page can stop a speech bubble that has not appeared yet.
    RoutineHandle m_speech;
};
