/*
 * Leads a new player from a black screen through the cartoon and the dialogue into the game.
 * OnEnable starts the fade, the fade's end starts the cartoon, and the cartoon's callback brings
 * in the characters and the first line. Each press of the next button then types another line.
 * Skipping and a press on the last line both end in Finish.
 */
#include "ui/startup/UIIntroCartoon.h"

#include "core/UtilSaveLoad.h"
#include "data/ManagerData.h"
#include "data/save/DataGroupSave.h"
#include "engine/base/Time.h"
#include "engine/base/Utf8.h"
#include "platform/Platform.h"
#include "platform/Preferences.h"
#include "shell/Managers.h"
#include "shell/scenes/ManagerScene.h"
#include "shell/services/AnalyticsManager.h"
#include "shell/sound/ManagerSound.h"
#include "shell/translation/ManagerTranslate.h"

#include <array>

REGISTER_COMPONENT(UIIntroCartoon);

namespace {

enum class DIALOG_SIDE { SHEEP, MAN };

struct Line {
    const char* key;
    DIALOG_SIDE side;
};

// Played in this order. The array's size also tells OnClickNext where the dialogue ends.
constexpr std::array<Line, 6> Lines{{
    {"Intro03", DIALOG_SIDE::SHEEP},
    {"Intro04", DIALOG_SIDE::MAN},
    {"Intro05", DIALOG_SIDE::SHEEP},
    {"Intro06", DIALOG_SIDE::MAN},
    {"Intro07", DIALOG_SIDE::SHEEP},
    {"Intro08", DIALOG_SIDE::MAN},
}};

constexpr Vec2 ArrowAtSheep{-200, 15.5f};
constexpr Vec2 ArrowAtMan{220, 15.5f};
constexpr float FadeSeconds = 1;
constexpr double EntranceSeconds = 0.8;
constexpr double SecondsPerCharacter = 0.04;

// This flag is separate from the state that Finish saves: a player who quits half way sees the
// opening again, but its start is not reported again.
void ReportFirstShowing()
{
    const std::string key = UtilSaveLoad::GetSaveKey("StartIntro");
    if (Platform::GetPreferences().GetInt(key) != 0)
        return;
    AnalyticsManager::Instance()->IntroProgress(INTRO_PROGRESS::INTRO_START);
    Platform::GetPreferences().SetInt(key, 1);
}

} // namespace

void UIIntroCartoon::OnCreate()
{
    BindButton(m_btnSkip, {this, [this] { Finish(true); }});
    BindButton(m_btnNext, {this, &UIIntroCartoon::OnClickNext});

    TyppingFX = GetNode()->AddComponent<AudioSource>();
    TyppingFX->SetClip(Managers::Sound()->GetAudioClip(SoundSFXType::Typing));
    // Read once, so a later change of the setting does not reach this source from here.
    TyppingFX->SetMute(Managers::Sound()->GetMuteSFX());
    // Lines differ in length, so the sound loops until FallSilent stops it.
    TyppingFX->SetLoop(true);
}

void UIIntroCartoon::OnEnable()
{
    ReportFirstShowing();
    StartRoutine(FadeIn());
}

Routine UIIntroCartoon::FadeIn()
{
    for (float elapsed = 0; elapsed < FadeSeconds; elapsed += Time::DeltaTime()) {
        m_imgBlack->SetOpacity(1 - elapsed / FadeSeconds);
        co_await NextFrame();
    }
    // The loop's last step can leave a trace of black, as it may stop just short of zero opacity.
    m_imgBlack->SetActive(false);
    m_cartoon->ShowCartoon({this, &UIIntroCartoon::OnCompleteCartoon});
}

void UIIntroCartoon::OnCompleteCartoon()
{
    m_objTitle->SetActive(false);
    m_objCharacter->SetActive(true);
    After(EntranceSeconds, [this] {
        m_objDialog->SetActive(true);
        ShowDialog();
    });
}

void UIIntroCartoon::ShowDialog()
{
    const Line& line = Lines.at(m_dialogIndex);
    const bool isSheep = line.side == DIALOG_SIDE::SHEEP;
    m_transArrow->SetLocalPosition(isSheep ? ArrowAtSheep : ArrowAtMan);
    m_animSheep->Play(isSheep ? "talk" : "idle");
    m_animMan->Play(isSheep ? "idle" : "talk");
    // Replaces a line that is still being typed, so an early press on next cuts it short rather
    // than completing it.
    ReplaceRoutine(m_routineMessage, TypeMessage(Translate(line.key)));
}

// Takes the message by value, because the routine goes on after its caller's string is gone.
Routine UIIntroCartoon::TypeMessage(std::string message)
{
    TyppingFX->Play();
    const std::size_t length = Utf8::Length(message);
    // Counts characters, not bytes, so a letter of several bytes is not cut in two. A line of 50
    // characters takes about 2 seconds, and an empty one falls silent at once.
    for (std::size_t count = 1; count <= length; ++count) {
        m_textMessage->SetText(std::string(Utf8::Prefix(message, count)));
        co_await Seconds(SecondsPerCharacter);
    }
    FallSilent();
}

void UIIntroCartoon::StopMessage()
{
    // A line that ran to its end has already fallen silent by itself.
    if (!m_routineMessage.IsRunning())
        return;
    m_routineMessage.Stop();
    FallSilent();
}

void UIIntroCartoon::FallSilent()
{
    m_animSheep->Play("idle");
    m_animMan->Play("idle");
    TyppingFX->Stop();
}

void UIIntroCartoon::OnClickNext()
{
    // The index runs from 0 to 5. At 5 the dialogue ends without another step, which keeps
    // ShowDialog within the array.
    if (m_dialogIndex + 1 == Lines.size()) {
        Finish(false);
        return;
    }
    ++m_dialogIndex;
    ShowDialog();
}

void UIIntroCartoon::Finish(bool isSkipped)
{
    StopMessage();
    DataGroupSave& save = Managers::Data()->SaveDataInfo();
    // A second tap before the screen has gone must not count as a second ending.
    if (!save.GetOpenContentState(OpenContentType::Intro))
        AnalyticsManager::Instance()->IntroProgress(INTRO_PROGRESS::INTRO_END, isSkipped);
    // Has to follow the test above, which relies on the old state. The title reads this state to
    // decide whether to show the cartoon.
    save.SetOpenContentState(OpenContentType::Intro, true);
    Managers::Scene()->LoadScene(SceneType::Scene_Game);
}
