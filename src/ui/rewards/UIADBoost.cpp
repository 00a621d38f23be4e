/*
 * Sells boost time for watched ads and gives the first portion free. OnRewarded takes both kinds
 * of press: a paid one goes to ShowADResult, while a free one may also move the tutorial on and
 * start the count-up. The clock is driven by boost timer notices, except while EffectFreeBoost
 * animates it. RefreshButton follows each change of time, since both the label and the room for
 * more time depend on it.
 */
#include "ui/rewards/UIADBoost.h"

#include "engine/base/Time.h"
#include "engine/render/Shine.h"
#include "game/systems/GameSystemDataFarm.h"
#include "game/systems/GameSystemDataItems.h"
#include "game/systems/GameSystemDataProgress.h"
#include "game/systems/GameSystemNotice.h"
#include "shell/services/AnalyticsManager.h"
#include "shell/sound/ManagerSound.h"
#include "shell/translation/ManagerTranslate.h"
#include "ui/common/Durations.h"

REGISTER_COMPONENT(UIADBoost);

namespace {

// 2 hours make 7200 seconds.
constexpr int AddSeconds = UIADBoost::AddHours * 3600;
constexpr int CountUpSeconds = 1;
constexpr double TickSoundSeconds = 0.075;
/// Lets the tutorial put the close button back before the popup goes.
constexpr double TutorialCloseDelay = 0.05;

bool IsFirstBoost()
{
    return !Game::Save().GetOpenContentState(OpenContentType::ADBoost);
}

} // namespace

void UIADBoost::OnCreate()
{
    BindButton(m_buttonClose, {this, &UIADBoost::OnClickClose});
    m_buttonShow->OnRewarded.Add({this, &UIADBoost::OnRewarded});
    ListenWhileActive(Game::Notice().NoticeTimerBoost, this, &UIADBoost::OnBoostTimer);

    SetTextKey(m_textMaxTime, "BoostAd02", MaxHours);
    SetTextKey(m_textDescription, "BoostAd01", AddHours);
    if (const TableMapCost* farm = Game::Farm().GetCurrentMapTable())
        m_textSubDescription->SetText(Translate("BoostAd03", Translate(farm->name), "x2"));

    // A tutorial that is resumed after the free boost was taken must not wait for an ad either.
    m_buttonShow->SetFree(IsFirstBoost() || Game::Progress().CheckTutorialProgress());
    Refresh();
}

// The tab's alert is cleared only if a boost is active as the popup goes, so it stays up for a
// player who leaves without one.
void UIADBoost::OnDisable()
{
    if (Game::IsRunning() && Game::Items().CheckADBoostActive())
        Game::Notice().NoticeChangeUIGameTabContentAlert.SendEventNotice(TabContentType::AdBoost,
                                                                         ContentNoticeType::Inactive);
}

void UIADBoost::Escape()
{
    PlayButtonSound();
    OnClickClose();
}

// After a free press in the tutorial, the first close sends the dialogue on and closes after a
// short delay. The exchange clears the flag, so a further press closes at once.
void UIADBoost::OnClickClose()
{
    if (!std::exchange(m_isTutorial, false)) {
        CloseSelf();
        return;
    }
    Game::Notice().NoticeChangeDialogueState.SendEventNotice();
    After(TutorialCloseDelay, {this, &UIADBoost::CloseSelf});
}

void UIADBoost::OnRewarded()
{
    if (!m_buttonShow->IsFree()) {
        ShowADResult();
        return;
    }
    // This is also reached when the tutorial made the button free though the first boost was
    // already taken. The dialogue then moves on, but no time is added below.
    if (Game::Progress().CheckTutorialProgress()) {
        m_isTutorial = true;
        Game::Notice().NoticeChangeDialogueState.SendEventNotice();
    }
    m_buttonShow->SetFree(false);
    if (IsFirstBoost()) {
        // Recording the state makes IsFirstBoost() false from here on, so the free time is granted
        // once.
        Game::Save().SetOpenContentState(OpenContentType::ADBoost, true);
        // The extra second is used up by the count-up, so about 7200 seconds remain when the
        // animation ends and the real timer takes over.
        Game::Items().AddADBoostTime(AddSeconds + CountUpSeconds);
        ReplaceRoutine(m_countUp, EffectFreeBoost());
    }
    RefreshButton();
}

void UIADBoost::ShowADResult()
{
    PlayButtonSound();
    AnalyticsManager::Instance()->ShowAds(ADS_CATEGORY::Event, ADS_PLACE::ADBoost);
    Game::Items().AddADBoostTime(AddSeconds);
    RefreshButton();
}

// Runs the clock from zero to the added time within one second: at 0.5 seconds elapsed it shows
// 3600 seconds, or one hour. It uses unscaled time, so the game's time scale does not alter its
// speed.
Routine UIADBoost::EffectFreeBoost()
{
    double lastSound = 0;
    for (double elapsed = 0; elapsed < CountUpSeconds; elapsed += Time::UnscaledDeltaTime()) {
        ShowTime(TimeSpan::FromSeconds(AddSeconds * elapsed / CountUpSeconds));
        // Spaces the ticks at least 0.075 seconds apart, however short the frames are.
        if (elapsed - lastSound >= TickSoundSeconds) {
            lastSound = elapsed;
            PlaySound(SoundSFXType::AdBoostCount);
        }
        co_await NextFrame();
    }
    // The loop ends without showing the exact total, so it is set here.
    ShowTime(TimeSpan::FromSeconds(AddSeconds));
}

// Ticks of other boosts leave the clock alone, as do ticks during the count-up, which would make
// it jump. The button shines only while no time is running.
void UIADBoost::OnBoostTimer(BoostMultiplyType type, TimerState state, TimeSpan remaining)
{
    // Only a running timer's ticks show its time; the first tick after time was added, and the last, show none.
    if (type == BoostMultiplyType::AD && !m_countUp.IsRunning()) {
        const bool isRunning = state == TimerState::TimeIn;
        ShowTime(isRunning ? remaining : TimeSpan());
        if (auto* shine = m_buttonShow->GetNode()->GetComponent<Shine>())
            shine->SetEnabled(!isRunning);
    }
    RefreshButton();
}

void UIADBoost::Refresh()
{
    const auto boost = Game::Items().GetADBoost();
    // The boost stores the moment it ends, so what remains is that moment less the present one.
    ShowTime(boost ? boost->m_timeStampDurationTime - DateTime::Now() : TimeSpan());
    RefreshButton();
}

// A free press takes precedence over both ad labels. When no more time can be added, the full mark
// replaces the button.
void UIADBoost::RefreshButton()
{
    const char* adLabel = Game::Items().CheckADBoostActive() ? "BoostAd05" : "BoostAd04";
    m_textButtonShow->SetText(Translate(m_buttonShow->IsFree() ? "Shop13" : adLabel));
    const bool hasRoom = Game::Items().CheckAddADBoostTime();
    m_buttonShow->SetActive(hasRoom);
    m_objFull->SetActive(!hasRoom);
}

void UIADBoost::ShowTime(TimeSpan remaining)
{
    m_textTime->SetText(FormatClock(remaining));
    // The gauge is a share of the 24 hour limit: 6 hours remaining fill it to 0.25.
    m_gauge->SetValue(static_cast<float>(remaining.TotalHours() / MaxHours));
    const char* state = remaining > TimeSpan() ? "Clock" : "None";
    // This runs on every tick, so the animation is started only when the state changes; otherwise
    // it would keep restarting.
    if (!m_animatorTimer->IsPlaying(state))
        m_animatorTimer->Play(state);
}

void UIADBoost::ShowMessageBox(std::string text, bool useAnimation)
{
    m_textMessageBox->SetText(std::move(text));
    // The node is made active before its animation is played.
    m_animatorMessageBox->SetActive(true);
    m_animatorMessageBox->Play(useAnimation ? "Appear" : "None");
}
