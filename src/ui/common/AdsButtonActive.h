/*
 * Declares a component that turns network and ad events into one button state, which others read
 * through GetState.
 */
#pragma once

#include "engine/scene/Wired.h"
#include "shell/services/AdTypes.h"

/// Shows one of an ad button's three faces: ready, waiting for an ad, or no internet.
class AdsButtonActive : public Component {
public:
    enum class ADS_BUTTON_STATE { ACTIVE, WAIT_ADS, NO_INTERNET };

    ADS_BUTTON_STATE GetState() const { return m_state; }
    void CheckButtonState();

protected:
    void OnEnable() override;
    void OnDisable() override;
    // An override must call this base version, or the three nodes and GetState keep the previous
    // state.
    virtual void ShowState(ADS_BUTTON_STATE state);

private:
    void OnChangeNetwork(bool isOnline);
    void OnChangeAdState(REWARD_AD_STATE state);

    Wired<Node> m_objActive{this, "m_objActive"};
    Wired<Node> m_objWaitAds{this, "m_objWaitAds"};
    Wired<Node> m_objNoInternet{this, "m_objNoInternet"};
    bool m_isConnetNetwork = false;
    REWARD_AD_STATE m_adsState = REWARD_AD_STATE::NONE;
    // Holds until the first enabling works out the real state.
    ADS_BUTTON_STATE m_state = ADS_BUTTON_STATE::NO_INTERNET;
};
