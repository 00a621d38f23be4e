/*
 * Chooses which face of an ad button to show from two inputs, the network and the state of the
 * rewarded ad. Both are read when the component is enabled and then kept up to date by events
 * until it is disabled. Each change goes through CheckButtonState to ShowState.
 */
#include "ui/common/AdsButtonActive.h"

#include "shell/services/AdManager.h"
#include "shell/services/NativeManager.h"

REGISTER_COMPONENT(AdsButtonActive);

void AdsButtonActive::OnEnable()
{
    // Changes that came while the component was disabled were not heard, so both values are read
    // afresh here.
    m_isConnetNetwork = NativeManager::GetIsEnableNetwork();
    m_adsState = AdManager::Instance()->GetRewardState();
    NativeManager::AddEventChangeNetwork({this, &AdsButtonActive::OnChangeNetwork});
    AdManager::Instance()->AddEventChangeRewardState({this, &AdsButtonActive::OnChangeAdState});
    CheckButtonState();
}

void AdsButtonActive::OnDisable()
{
    NativeManager::RemoveEventChangeNetwork({this, &AdsButtonActive::OnChangeNetwork});
    AdManager::Instance()->RemoveEventChangeRewardState({this, &AdsButtonActive::OnChangeAdState});
}

void AdsButtonActive::OnChangeNetwork(bool isOnline)
{
    m_isConnetNetwork = isOnline;
    CheckButtonState();
}

void AdsButtonActive::OnChangeAdState(REWARD_AD_STATE state)
{
    m_adsState = state;
    CheckButtonState();
}

void AdsButtonActive::CheckButtonState()
{
    using enum ADS_BUTTON_STATE;
    // The network comes first: offline, even a loaded ad shows NO_INTERNET. Online, a state other
    // than LOAD_SUCCESS shows as waiting.
    if (!m_isConnetNetwork)
        ShowState(NO_INTERNET);
    else
        ShowState(m_adsState == REWARD_AD_STATE::LOAD_SUCCESS ? ACTIVE : WAIT_ADS);
}

void AdsButtonActive::ShowState(ADS_BUTTON_STATE state)
{
    m_state = state;
    m_objActive->SetActive(state == ADS_BUTTON_STATE::ACTIVE);
    m_objWaitAds->SetActive(state == ADS_BUTTON_STATE::WAIT_ADS);
    m_objNoInternet->SetActive(state == ADS_BUTTON_STATE::NO_INTERNET);
}
