/*
 * Closes a card by one route: the close button and the back key both reach Dismiss, which each
 * card turns into its own result, and Remove lets only the first attempt through.
 */
#include "platform/desktop/StandInCards.h"

#include "engine/base/Format.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"

#include <cmath>

REGISTER_COMPONENT(StandInSheet);
REGISTER_COMPONENT(StandInAd);

void StandInCard::OnCreate()
{
    m_btnClose->OnClick.Add({this, &StandInCard::Dismiss});
    Input::Get().CaptureBack({this, &StandInCard::Dismiss});
}

bool StandInCard::Remove()
{
    // Accept and the back key can arrive before the node is gone; without this check the second
    // would answer again.
    if (GetNode()->IsDoomed())
        return false;
    SetActive(false);
    DestroyNode();
    return true;
}

void StandInSheet::OnCreate()
{
    StandInCard::OnCreate();
    m_btnAccept->OnClick.Add({this, [this] { Decide(true); }});
}

void StandInSheet::Ask(std::string detail, Callback<bool> answer)
{
    m_textDetail->SetText(std::move(detail));
    m_answer = std::move(answer);
}

void StandInSheet::Decide(bool isAccepted)
{
    // m_answer is read after Remove has called DestroyNode, so the component has to outlive that
    // call.
    if (Remove())
        m_answer(isAccepted);
}

void StandInAd::OnCreate()
{
    StandInCard::OnCreate();
    m_btnPicture->OnClick.Add({this, [this] { OnClicked.Send(); }});
    m_btnDone->OnClick.Add({this, &StandInAd::Dismiss});
    ShowWatched(false);
    StartRoutine(CountDown());
}

void StandInAd::SetRewarded(bool isRewarded)
{
    m_rewardHints->SetActive(isRewarded);
}

Routine StandInAd::CountDown()
{
    // By frames, so that time spent minimised does not count as watching.
    for (float left = CountdownSeconds; left > 0; left -= Time::UnscaledDeltaTime()) {
        // Rounding up keeps 0 off the screen: with 4.2 seconds left the text says 5 and the bar is
        // 0.16 full.
        m_textCountdown->SetText(Format("{0}", std::ceil(left)));
        m_imageProgress->SetFillAmount(1 - left / CountdownSeconds);
        co_await NextFrame();
    }
    ShowWatched(true);
    OnWatched.Send();
}

void StandInAd::ShowWatched(bool isWatched)
{
    for (Node* node : m_whileWatching)
        node->SetActive(!isWatched);
    for (Node* node : m_whenWatched)
        node->SetActive(isWatched);
}

void StandInAd::Dismiss()
{
    if (Remove())
        OnClosed.Send();
}
