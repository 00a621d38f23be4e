/*
 * Declares the ad boost popup, its time limits and the hooks through which a tutorial can point at
 * its buttons and show remarks. The count-up handle and the tutorial flag carry state from a free
 * press to later timer ticks and to the close.
 */
#pragma once

#include "engine/animation/Animator.h"
#include "engine/base/DateTime.h"
#include "game/systems/NoticeEnums.h"
#include "shell/screens/BaseUI.h"
#include "ui/common/Gauge.h"
#include "ui/common/RewardedAdButton.h"

// Declared with its underlying type, so it can be passed by value here without its list of values.
enum class BoostMultiplyType : int;

/// Doubles the farm's income for two more hours for each ad watched. A player's first boost needs no ad.
class UIADBoost : public BaseUI {
public:
    static constexpr int MaxHours = 24;
    static constexpr int AddHours = 2;

    /// What the tutorial points at.
    Node* GetRectTransformButtonClose() const { return m_buttonClose->GetNode(); }
    Node* GetRectTransformButtonShow() const { return m_buttonShow->GetNode(); }

    /// A remark in a bubble over the picture.
    void ShowMessageBox(std::string text, bool useAnimation);
    // Only plays the animation; the node stays active until something else changes it.
    void HideMessageBox() { m_animatorMessageBox->Play("Disappear"); }

private:
    void OnCreate() override;
    void OnDisable() override;
    void Escape() override;

    void OnClickClose();
    // Runs for free presses as well as for watched ads.
    void OnRewarded();
    void ShowADResult();
    Routine EffectFreeBoost();
    void OnBoostTimer(BoostMultiplyType type, TimerState state, TimeSpan remaining);

    void Refresh();
    void RefreshButton();
    void ShowTime(TimeSpan remaining);

    Wired<Button> m_buttonClose{this, "m_buttonClose"};
    Wired<Text> m_textDescription{this, "m_textDescription"};
    Wired<Text> m_textSubDescription{this, "m_textSubDescription"};
    Wired<Animator> m_animatorTimer{this, "m_animatorTimer"};
    Wired<Text> m_textMaxTime{this, "m_textMaxTime"};
    Wired<Gauge> m_gauge{this, "m_gauge"};
    Wired<Text> m_textTime{this, "m_textTime"};
    Wired<RewardedAdButton> m_buttonShow{this, "m_buttonShow"};
    Wired<Text> m_textButtonShow{this, "m_textButtonShow"};
    Wired<Node> m_objFull{this, "m_objFull"};
    Wired<Animator> m_animatorMessageBox{this, "m_animatorMessageBox"};
    Wired<Text> m_textMessageBox{this, "m_textMessageBox"};
    // While this runs, OnBoostTimer leaves the clock to it.
    RoutineHandle m_countUp;
    // Set by a free press during the tutorial and cleared by the next close, which then sends the
    // dialogue on.
    bool m_isTutorial = false;
};
