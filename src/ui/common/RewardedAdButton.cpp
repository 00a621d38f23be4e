/*
 * Combines two flags, available and free, with the ad state handled by AdsButtonActive. A tap
 * either pays at once or goes through RewardedAd::Show.
 */
#include "ui/common/RewardedAdButton.h"

#include "engine/render/Shine.h"
#include "shell/screens/Bindings.h"
#include "ui/common/RewardedAd.h"

REGISTER_COMPONENT(RewardedAdButton);

void RewardedAdButton::OnCreate()
{
    BindButton(GetButton(), {this, &RewardedAdButton::OnClick});
}

void RewardedAdButton::SetAvailable(bool isAvailable)
{
    m_isAvailable = isAvailable;
    CheckButtonState();
}

void RewardedAdButton::SetFree(bool isFree)
{
    m_isFree = isFree;
    if (m_imageAdIcon)
        m_imageAdIcon->SetActive(!isFree);
    CheckButtonState();
}

void RewardedAdButton::ShowState(ADS_BUTTON_STATE state)
{
    // A free or unavailable button is passed on as ACTIVE whatever the ad is doing. Availability
    // is applied afterwards, so an unavailable button still ends up not interactable and without
    // its shine.
    AdsButtonActive::ShowState(m_isFree || !m_isAvailable ? ADS_BUTTON_STATE::ACTIVE : state);
    const bool isUsable = m_isAvailable && GetState() == ADS_BUTTON_STATE::ACTIVE;
    GetButton()->SetInteractable(isUsable);
    if (auto* shine = GetNode()->GetComponent<Shine>())
        shine->SetEnabled(isUsable);
}

void RewardedAdButton::OnClick()
{
    if (m_isFree)
        OnRewarded.Send();
    else
        RewardedAd::Show({this, [this] { OnRewarded.Send(); }}, {this, [this] { OnClosed.Send(); }});
}
