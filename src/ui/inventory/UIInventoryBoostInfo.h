#pragma once

#include "engine/base/DateTime.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"
#include "game/systems/NoticeEnums.h"
#include "shell/screens/BaseUI.h"
#include "ui/common/Countdown.h"

struct DataSaveItemBoost;
enum class BoostMultiplyType : int;

/// One source of the farm's multiplier that is not an item. While it is not in force it is grey and has no words.
class SlotBoostInfo : public Component {
public:
    /// Null when the ad boost is not running.
    void ShowADBoost(const DataSaveItemBoost* boost);
    void ShowResetBoost(int multiply);
    void ShowUnlimitedBoost(bool isActive);
    void ShowWildSheepBoost(float multiply);

private:
    void Show(bool isActive, std::string iconText, std::string title, std::string detail);

    Wired<Image> m_imageIcon{this, "m_imageIcon"};
    Wired<Node> m_imageLock{this, "m_imageLock"};
    Wired<Text> m_textIconMultiply{this, "m_textIconMultiply"};
    Wired<Text> m_textTitle{this, "m_textSource"};
    Wired<Text> m_textTime{this, "m_textTime"};
    Wired<Countdown> m_countdown{this, "m_textTime"};
};

/// Shows how the farm's multiplier comes about: the sum of the item boosts times the sum of all other sources.
class UIInventoryBoostInfo : public BaseUI {
    void OnCreate() override;
    void OnBoostTimer(BoostMultiplyType type, TimerState state, TimeSpan remaining);
    void RefreshBoostSlots();
    void RefreshItemBoosts();
    void RefreshTotal();

    Wired<Button> m_buttonClose{this, "m_buttonClose"};
    Wired<ScrollView> m_scrollViewBoost{this, "m_scrollViewBoost"};
    Wired<Node> m_objNoBoost{this, "m_objNoBoost"};
    Wired<Node> m_objUsedTotal{this, "m_objUsedTotal"};
    Wired<Text> m_textUsedTotal{this, "m_textUsedTotal"};
    Wired<SlotBoostInfo> m_ResetBoostInfoSlot{this, "m_ResetBoostInfoSlot"};
    Wired<SlotBoostInfo> m_AdBoostInfoSlot{this, "m_AdBoostInfoSlot"};
    Wired<SlotBoostInfo> m_BoostUnlimitedInfoSlot{this, "m_BoostUnlimitedInfoSlot"};
    Wired<Text> m_textRewardTotal{this, "m_textRewardTotal"};
    Wired<Countdown> m_textTotalTime{this, "m_textTotalTime"};
    Wired<Text> m_textTotalMulti{this, "m_textTotalMulti"};
};
