#pragma once

#include "engine/widgets/Button.h"
#include "ui/common/AdsButtonActive.h"

/// A button that plays a rewarded ad, and can be pressed only while one is ready. Its screen just listens:
/// `m_buttonAD->OnRewarded.Add({this, &UIFoo::ShowADResult})`.
class RewardedAdButton : public AdsButtonActive {
public:
    /// At most once for each tap.
    Signal<> OnRewarded;
    /// The cover has lifted, whether or not the ad was watched to its end.
    Signal<> OnClosed;

    /// False greys the button whatever the ad's state: nothing is left to win, or a result is showing.
    void SetAvailable(bool isAvailable);
    /// A free offer has no ad icon and needs no ad: a tap sends OnRewarded at once.
    void SetFree(bool isFree);
    bool IsFree() const { return m_isFree; }
    Button* GetButton() const { return GetNode()->GetComponent<Button>(); }

private:
    void OnCreate() override;
    void ShowState(ADS_BUTTON_STATE state) override;
    void OnClick();

    Wired<Node> m_imageAdIcon{this, "m_imageAdIcon", Wiring::Optional};
    bool m_isAvailable = true;
    bool m_isFree = false;
};
