/*
 * Declares the reward screen and the item it uses both for its row of slots and for the one reward
 * in flight. The screen is a small state machine over a list of rewards and a count of those still
 * in the box, and SetData must fill both before a tap can open anything.
 */
#pragma once

#include "data/save/SaveEnums.h"
#include "engine/animation/Animator.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "engine/widgets/Button.h"
#include "shell/screens/BaseUI.h"

#include <memory>
#include <string>
#include <vector>

struct DataExpeditionReward;

/// One thing that an expedition brought, in a frame.
class UIExpeditionRewardItem : public BaseBehaviour {
public:
    // The flying item is drawn without light and name, the slots with both.
    void SetData(const DataExpeditionReward& reward, bool isShowLight, bool isShowName);

private:
    Wired<Image> m_imgPad{this, "m_imgPad"};
    Wired<Node> m_objLight{this, "m_objLight"};
    Wired<Image> m_imgIcon{this, "m_imgIcon"};
    Wired<Text> m_textTimeticketValue{this, "m_textTimeticketValue"};
    Wired<Text> m_textValue{this, "m_textValue"};
};

/// Lets the player tap an expedition's rewards, which have been granted already, out of their box one by one.
class UIExpeditionReward : public BaseUI {
public:
    // Runs from LOCK to OPEN for the first reward, then OPEN_QUICK for each later one, and ends at
    // COMPLETE. An empty list goes straight to COMPLETE.
    enum class BOX_STATE { LOCK, OPEN, OPEN_QUICK, COMPLETE };

    void SetData(EXPEDITION_TYPE type);

private:
    void OnCreate() override;
    /// Only the receive button closes this screen.
    void Escape() override { PlayButtonSound(); }

    void SetCompleteRewards();
    void ChangeState(BOX_STATE state);
    void TakeOutReward(bool isQuick);
    Routine PlayOpenSounds(bool isQuick);
    Routine FlyToSlot(int index, bool isQuick);
    Vec2 SlotPosition(int index) const;
    int RewardCount() const { return static_cast<int>(m_rewards.size()); }
    void OnClickBox();
    void OnClickReceive();

    Wired<Node> m_objAppearParticle{this, "m_objAppearParticle"};
    Wired<Node> m_objLock{this, "m_objLock"};
    Wired<Animator> m_animOpenChest{this, "m_animOpenChest"};
    Wired<Node> m_objComplete{this, "m_objComplete"};
    Wired<Node> m_objCount{this, "m_objCount"};
    Wired<Text> m_textRewardCount{this, "m_textRewardCount"};
    Wired<Button> m_btnBox{this, "m_btnBox"};
    Wired<Button> m_btnReceive{this, "m_btnReceive"};
    WiredList<Image> m_imgLockBox{this, "m_imgLockBox"};
    WiredList<Image> m_imgOpenBox{this, "m_imgOpenBox"};
    // One item serves all flights in turn, so a new flight must not begin before the last has
    // landed.
    Wired<UIExpeditionRewardItem> m_rewardItem{this, "m_rewardItem"};
    WiredList<UIExpeditionRewardItem> m_arrayRewardItems{this, "m_arrayRewardItems"};
    std::vector<std::shared_ptr<DataExpeditionReward>> m_rewards;
    // Real time of the latest opening, compared only after a first opening has set it.
    double m_openStartTime = 0;
    BOX_STATE m_state = BOX_STATE::LOCK;
    // Runs from RewardCount() down to 0; the difference between the two is the index of the next
    // reward.
    int m_remainRewardCount = 0;
};
