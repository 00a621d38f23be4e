/*
 * Trades an ad for the fever and copes with an offer that runs out meanwhile. A rewarded ad leads
 * to StartFeverMode, an end notice through EventContents to GiveUp, and whichever closes the
 * screen first stops the other at its IsOpen check. StartFeverMode sets the event's state and time
 * before it notifies the listeners, then closes and hands over to UIEffectFever.
 */
#include "ui/events/UIEventMusician.h"

#include "engine/animation/Animator.h"
#include "game/contents/ContentAchievement.h"
#include "game/contents/ContentGameEvent.h"
#include "game/systems/GameSystemContents.h"
#include "game/systems/GameSystemDataProgress.h"
#include "game/systems/GameSystemNotice.h"
#include "shell/resources/ResourceLoader.h"
#include "shell/services/AnalyticsManager.h"
#include "shell/translation/ManagerTranslate.h"
#include "ui/common/Durations.h"
#include "ui/common/UINoticePopup.h"
#include "ui/events/UIEffectFever.h"

REGISTER_COMPONENT(UIEventMusician);

namespace {

constexpr float SecondsForLateReward = 1;

} // namespace

void UIEventMusician::OnCreate()
{
    BindButton(m_buttonClose, {this, &UIEventMusician::CloseSelf});
    BindButton(m_buttonInfo, [] { UINoticePopup::Show({.contents = Translate("Event_music08")}); });
    // Set by the click, before the ad's outcome is known, so that EventContents can tell an ad may
    // still be running.
    m_buttonAD->GetButton()->OnClick.Add({this, [this] { m_isShowAd = true; }});
    m_buttonAD->OnRewarded.Add({this, &UIEventMusician::StartFeverMode});
    m_adCountPanel->Initialize();
    ListenWhileActive(Game::Notice().NoticeEventContents, this, &UIEventMusician::EventContents);

    m_textTimeValue->SetText(FormatShortClock(TimeSpan::FromSeconds(ContentGameEvent::GetFeverSeconds())));
    const TableEventMusician* cast = Game::Contents().GameEvent().GetMusicianInfo();
    // The buttons and the time are set up by now, so without a cast just the description and the
    // figure are left out.
    if (!cast)
        return;
    SetTextKey(m_textDescription, cast->popup_text);
    const auto leader = static_cast<EventMusicianType>(cast->musician_main);
    if (Animator* figure = ResourceLoader::LoadUIEventMusicianAnimation(leader, m_transformMusicianRoot))
        figure->Play("IdleFever");
}

void UIEventMusician::EventContents(EventContentType type, bool isOn, const Args& param)
{
    // Notices with isOn set are passed over, among them the one StartFeverMode sends itself before
    // it closes the screen.
    if (type != EventContentType::EventMusician || isOn)
        return;
    // An ad that outlasted the offer still counts, as long as the musician has not gone.
    if (m_isShowAd && param.Count() == 0)
        After(SecondsForLateReward, {this, &UIEventMusician::GiveUp});
    else
        GiveUp();
}

void UIEventMusician::GiveUp()
{
    // The delayed call can come after a reward has closed the screen, and would then report a
    // completed event as failed too.
    if (!IsOpen())
        return;
    AnalyticsManager::Instance()->EventState(EVENT_CATEGORY::MusicPerformance, EVENT_RESULT::Fail);
    CloseSelf();
}

void UIEventMusician::StartFeverMode()
{
    if (!IsOpen())
        return;
    ContentGameEvent& events = Game::Contents().GameEvent();
    events.SetEventActiveState(EventContentType::EventMusician, true);
    events.SetStampEventFeverTime(ContentGameEvent::GetFeverSeconds());
    Game::Notice().NoticeEventContents.SendEventNotice(EventContentType::EventMusician, true, {true});

    m_adCountPanel->AddShowADCount();
    Game::Progress().AddQuestValue(QuestType::Play_EventMusician, 1);
    Game::Contents().Achievement().AddAchievement(ACHIEVEMENT_TYPE::PROGRESS_EVENT, 1);
    AnalyticsManager::Instance()->ShowAds(ADS_CATEGORY::Event, ADS_PLACE::MusicPerformance);
    AnalyticsManager::Instance()->EventState(EVENT_CATEGORY::MusicPerformance, EVENT_RESULT::Complete);
    CloseSelf();
    UIEffectFever::Show();
}
