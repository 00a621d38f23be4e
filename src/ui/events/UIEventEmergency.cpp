/*
 * Drives a rush order through its four pages. SetDisplayState shows a page with its amounts, texts
 * and animations; accepting leads from Quest to Quest_Accept, and leaving that page starts the
 * time. On Success the base class's choice pays and ends in Release, while Fail either drops the
 * order or, after an ad, starts it again. SetEventActivate is where the target is saved and the
 * event is started or ended.
 */
#include "ui/events/UIEventEmergency.h"

#include "core/UtilBigInteger.h"
#include "data/tables/ContentsRows.h"
#include "game/contents/ContentGameEvent.h"
#include "game/systems/GameSystemContents.h"
#include "game/systems/GameSystemDataWallet.h"
#include "game/systems/GameSystemNotice.h"
#include "shell/services/AnalyticsManager.h"
#include "shell/sound/ManagerSound.h"
#include "shell/translation/ManagerTranslate.h"
#include "ui/common/Durations.h"

REGISTER_COMPONENT(UIEventEmergency);

namespace {

using Page = UIEventEmergency::EmergencyPopupType;

constexpr EventContentType Emergency = EventContentType::EventEmergency;
constexpr int AdMultiple = 2;
constexpr float SpeechDelay = 0.5f;

// What the three multiples of the event's row mean here.

int MinutesAllowed()
{
    return ContentGameEvent::GetEventInfo(Emergency).standard_multiply;
}

int SecondsOfIncome()
{
    return ContentGameEvent::GetEventInfo(Emergency).multiply_min;
}

int RewardMultiple()
{
    return ContentGameEvent::GetEventInfo(Emergency).multiply_max;
}

void Report(EVENT_RESULT result)
{
    AnalyticsManager::Instance()->EventState(EVENT_CATEGORY::UrgentQuantity, result);
}

std::string VikingMessage(Page page)
{
    switch (page) {
    case Page::Quest_Accept:
        return Translate("Event_questhurry10", MinutesAllowed()) + "\n" + Translate("Event_questhurry11");
    case Page::Success:
        return Translate("Event_questhurry12") + "\n" + Translate("Event_questhurry13");
    case Page::Fail:
        return Translate("Event_questhurry15");
    default:
        return Translate("Event_questhurry04");
    }
}

} // namespace

void UIEventEmergency::OnCreate()
{
    // The base wires the close and ad buttons that lead to the reward.
    EventRewardPopup::OnCreate();
    BindButton(m_buttonQuestAccept, {this, &UIEventEmergency::OnClickQuestAccept});
    BindButton(m_buttonQuestAcceptOk, {this, [this] { SetEventActivate(true); }});
    m_buttonFailADRetry->OnRewarded.Add({this, &UIEventEmergency::ShowADResultRetry});
    SetTextKey(m_textAD, "Offline_reward02", AdMultiple * 100);
    FollowLanguage({this, &UIEventEmergency::SetTexts});
}

void UIEventEmergency::SetDisplayState(EmergencyPopupType page)
{
    // Set before SetTexts runs, which picks the title and the message by it.
    m_popupType = page;
    const bool isResult = page == Page::Success || page == Page::Fail;
    for (const Page each : EnumValues<Page>())
        m_arrStateObjects[each]->SetActive(each == page);
    m_objQuestInfo->SetActive(page != Page::Success);
    m_objAdCount->SetActive(isResult);

    // The offer is priced by the income of this moment, while the result pages read back the
    // target that SetEventActivate saved, so income gained since does not move it. Quest_Accept
    // has no branch and keeps the offer's amounts.
    if (page == Page::Quest)
        SetAmounts(Game::Wallet().GetMapProductPerSecond() * SecondsOfIncome());
    else if (isResult)
        SetAmounts(Game::Contents().GameEvent().GetEventEmergencyTarget());
    if (page == Page::Success)
        PlaySound(SoundSFXType::HurryQuest);
    SetTexts();

    m_animatorViking->Play(page == Page::Quest ? "Idle" : page == Page::Fail ? "Sad" : "Cheer");
    m_animatorMessageBox->Play("Hidden");
    // A bubble still waiting from the previous page would otherwise pop up early on this one.
    m_speech.Stop();
    m_speech =
        After(page == Page::Quest_Accept ? 0 : SpeechDelay, {this, [this] { m_animatorMessageBox->Play("Appear"); }});
}

// With a target of 3000 and a RewardMultiple of 5 the reward is 15000, and an ad raises the
// payment to 30000.
void UIEventEmergency::SetAmounts(const BigInteger& target)
{
    m_target = target;
    m_reward = target * RewardMultiple();
    m_textQuestValue->SetText(UtilBigInteger::BigIntegerToString(m_target));
    m_textQuestRewardValue->SetText(UtilBigInteger::BigIntegerToString(m_reward));
    m_textSuccessGold->SetText(UtilBigInteger::BigIntegerToString(m_reward));
}

void UIEventEmergency::SetTexts()
{
    m_textTitle->SetText(Translate(m_popupType == Page::Success ? "Event_questhurry02"
                                   : m_popupType == Page::Fail  ? "Event_questhurry14"
                                                                : "Event_questhurry01"));
    m_textMessage->SetText(VikingMessage(m_popupType));
    m_textQuestTimeValue->SetText(FormatDuration(MinutesAllowed()));
}

// Closing means something else on each page: an offer is left without saving anything, an accepted
// order starts just as with the OK button, a success takes the single reward, and a failure ends
// the event.
void UIEventEmergency::OnClickClose()
{
    switch (m_popupType) {
    case Page::Quest:
        CloseSelf();
        break;
    case Page::Quest_Accept:
        SetEventActivate(true);
        break;
    case Page::Success:
        EventRewardPopup::OnClickClose();
        break;
    case Page::Fail:
        SetEventActivate(false);
        Report(EVENT_RESULT::Fail);
        break;
    }
}

void UIEventEmergency::OnClickQuestAccept()
{
    SetDisplayState(Page::Quest_Accept);
    // This notice goes out twice for an order: here with false, and from SetEventActivate with
    // true once the time is stamped.
    Game::Notice().NoticeEventContents.SendEventNotice(Emergency, true, {false});
    Report(EVENT_RESULT::Start);
}

void UIEventEmergency::ShowADResultRetry()
{
    AnalyticsManager::Instance()->ShowAds(ADS_CATEGORY::Event, ADS_PLACE::UrgentQuantity_Retry);
    SetEventActivate(true);
}

void UIEventEmergency::RewardResult(bool isMultiple)
{
    // Counts with or without an ad, unlike in EventGoldPopup.
    CountEventAchievement();
    // The active state is dropped before the coins fly; the end notice waits for Release.
    Game::Contents().GameEvent().SetEventActiveState(Emergency, false);
    Report(EVENT_RESULT::Complete);
    StartEffectGold(isMultiple ? m_reward * AdMultiple : m_reward, isMultiple);
}

void UIEventEmergency::SetEventActivate(bool isActive)
{
    // Ad and effect callbacks also end here, and a late one must not reset the volume or stamp the
    // time again after the screen has closed.
    if (!IsOpen())
        return;
    // m_target is still read below, so the object has to outlive this call.
    CloseSelf();
    ContentGameEvent& events = Game::Contents().GameEvent();
    events.ResetEventEmergencyVolume();
    events.SetEventEmergencyTarget(m_target);
    if (isActive) {
        events.SetStampEventEmergency(MinutesAllowed());
        Game::Notice().NoticeEventContents.SendEventNotice(Emergency, true, {true});
    } else {
        ContentGameEvent::SendEventEnd(Emergency);
    }
}
