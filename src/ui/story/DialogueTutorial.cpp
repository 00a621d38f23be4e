/*
 * Runs the tutorial as a chain of routines. StartSequence picks the entry point from the saved
 * state, and PlayFrom awaits the remaining sequences in order before the reward popup opens.
 * Within them, Teach has the sheep speak, lifts a real button and waits for the dialogue notice
 * before it puts the button back. The sequences advance the state themselves, once the taught
 * action is behind the player, so that a resumed tutorial does not ask for it again. A skip stops
 * the routines and sets the state on its own.
 */
#include "ui/story/DialogueTutorial.h"

#include "engine/base/Log.h"
#include "game/Game.h"
#include "game/structures/SheepfoldFieldOpen.h"
#include "game/structures/StructureFactory.h"
#include "game/structures/StructureSheepfold.h"
#include "game/systems/GameSystemDataItems.h"
#include "game/systems/GameSystemDataProgress.h"
#include "game/systems/GameSystemMaker.h"
#include "game/systems/GameSystemNotice.h"
#include "shell/screens/ManagerUI.h"
#include "shell/services/AnalyticsManager.h"
#include "ui/main/UIGame.h"
#include "ui/rewards/UIADBoost.h"
#include "ui/rewards/UITutorialReward.h"
#include "ui/upgrade/UIFactoryUpgrade.h"
#include "ui/upgrade/UISheepfoldUpgrade.h"

#include <array>
#include <span>

namespace {

using enum UIDialogue::TouchArrowDirectionType;
using Lesson = DialogueTutorial::Lesson;

// The sides differ from the stories, where the boy stands on the left.
constexpr auto Sheep = DialogueCharacterType::Character_Left;
constexpr auto Boy = DialogueCharacterType::Character_Right;
// Below sets the sheep's base to an anchored height of 0, Middle to the height of her middle
// marker.
constexpr auto Below = DialogueCharacterActionType::Appear;
constexpr auto Middle = DialogueCharacterActionType::Appear_Middle;

constexpr float DimAlpha = 0.5f;
constexpr float ZoomInSeconds = 3;
/// From the spotlight to the lift, and between steps.
constexpr float TouchDelaySeconds = 0.5f;
constexpr float PopupOpeningSeconds = 0.75f;
constexpr float FieldEntranceSeconds = 0.3f;
constexpr float BoostShowSeconds = 2;

// The lessons live at namespace scope because the routines hold pointers to them across their
// waits.
const Lesson BuySheep{"Tutorial04", Below, {50, 60}, LeftTop};
const Lesson OpenPen{"Tutorial06", Middle, {50, 60}, LeftTop};
const Lesson UpgradePen{"Tutorial07", Below, {50, 50}, RightTop};
const Lesson ClosePen{"Tutorial08", Below, {50, 50}, LeftBottom};
const Lesson OpenFactory{"Tutorial09", Below, {50, 50}, RightTop};
const Lesson UpgradeFactory{"Tutorial10", Below, {50, 50}, RightTop};
const Lesson CloseFactory{"Tutorial11", Below, {50, 50}, LeftBottom};
const Lesson OpenBoost{"Tutorial12", Middle, {30, 30}, RightTop};
const Lesson TakeBoost{"Tutorial13", Middle, {50, 50}, RightTop};
const Lesson CloseBoost{"Tutorial14", Below, {50, 50}, LeftBottom};

/// Null without the owner.
template <class Owner, class Getter>
Node* PartOf(Owner* owner, Getter getter)
{
    return owner ? (owner->*getter)() : nullptr;
}

SheepfoldFieldOpen* FirstPenControls()
{
    const StructureSheepfold* pen = Game::Maker().GetSheepfold(0);
    return pen ? pen->GetSheepfoldOpen() : nullptr;
}

} // namespace

void DialogueTutorial::StartSequence()
{
    Stage().AddSkipButtonFunc({this, &DialogueTutorial::OnClickSkip});
    ReportStart();

    const TutorialState state = Game::Progress().GetTutorialState();
    // The state's numeric value becomes the index into the sequences of PlayFrom, so the two
    // orders have to match. Tutorial_7 has no lesson left and goes straight to the reward.
    if (state >= TutorialState::Tutorial_1 && state <= TutorialState::Tutorial_6)
        StartRoutine(PlayFrom(static_cast<int>(state)));
    else if (state == TutorialState::Tutorial_7)
        TutorialSequenceReward();
    else
        Stage().EndDialogue();
}

void DialogueTutorial::ReportStart()
{
    // The saved flag keeps a resumed tutorial from reporting its start again.
    if (Game::Save().GetOpenContentState(OpenContentType::FirstIngameTutorial))
        return;
    Game::Save().SetOpenContentState(OpenContentType::FirstIngameTutorial, true);
    AnalyticsManager::Instance()->TutorialProgress(TUTORIAL_PROGRESS::TutorialStart);
}

Routine DialogueTutorial::PlayFrom(int firstSequence)
{
    // In the order of the tutorial states.
    static constexpr std::array sequences{&DialogueTutorial::Introduce,       &DialogueTutorial::TeachBuyingSheep,
                                          &DialogueTutorial::TeachPenUpgrade, &DialogueTutorial::TeachFactoryUpgrade,
                                          &DialogueTutorial::TeachAdBoost,    &DialogueTutorial::SayGoodbye};
    // A firstSequence of 3 leaves three: TeachFactoryUpgrade, TeachAdBoost and SayGoodbye.
    const auto remaining = std::span(sequences).subspan(firstSequence);

    // Dim locks the screen as well, but not until the zoom is over. This lock covers the wait
    // before it.
    Stage().SetScreenLock(true);
    // The closing words alone point at nothing, and need not wait for the camera.
    if (remaining.size() > 1)
        co_await Seconds(ZoomInSeconds);
    for (const auto sequence : remaining) {
        co_await Dim(DimAlpha);
        Stage().ShowSkipButton(true);
        Routine next = (this->*sequence)();
        co_await std::move(next);
    }
    TutorialSequenceReward();
}

void DialogueTutorial::TutorialSequenceReward()
{
    Stage().EndDialogue();
    OpenUI<UITutorialReward>();
}

void DialogueTutorial::OnClickSkip()
{
    Stage().RemoveSkipButtonFunc();
    // The routines stop before the state is changed, so a suspended sequence cannot wake up and
    // advance it further.
    StopAllRoutines();
    PlayButtonSound();
    Game::Progress().SetSkipTutorialState();
    Stage().EndDialogue();

    // The skipped lessons include the one on the boost, so its tab alert is set here: inactive
    // while a boost runs, otherwise active without animation.
    Game::Notice().NoticeChangeUIGameTabContentAlert.SendEventNotice(
        TabContentType::AdBoost,
        Game::Items().CheckADBoostActive() ? ContentNoticeType::Inactive : ContentNoticeType::Active_NoAnimation);
    // Unlike TutorialSequenceReward, a skip sends this event and does not open the reward popup.
    UITutorialReward::SendAlertEvent();
}

// The six sequences

Routine DialogueTutorial::Introduce()
{
    co_await BothAppear(Face::None, Face::None);
    co_await CharacterTalk("Tutorial01", Sheep);
    co_await CharacterTalk("Tutorial02", Boy);
    co_await CharacterTalk("Tutorial03", Sheep);
    // Advanced before the exit, so an interruption during it does not bring the introduction back.
    Game::Progress().SetNextTutorialState();
    co_await BothHide();
}

Routine DialogueTutorial::TeachBuyingSheep()
{
    co_await Teach(&BuySheep, PartOf(FirstPenControls(), &SheepfoldFieldOpen::GetRectTransformButtonBuySheep));
    // The sheep has been bought by now. An interruption during the line about the field therefore
    // resumes at the pen upgrade.
    Game::Progress().SetNextTutorialState();
    SheepLeaves();
    co_await Seconds(FadeSeconds);

    Stage().SetUnMaskArea(PartOf(Game::Maker().GetSheepfold(0), &StructureSheepfold::GetTransformField));
    SheepEnters(Middle);
    co_await Seconds(FieldEntranceSeconds);
    // With a delay of 0, a touch may dismiss the line as soon as it has been typed.
    co_await CharacterTalk("Tutorial05", Sheep, Face::None, 0);
    SheepLeaves();
    co_await Seconds(TouchDelaySeconds);
}

Routine DialogueTutorial::TeachPenUpgrade()
{
    // This is a plain function, not a coroutine: the button is looked up at the call, and the
    // routine of TeachUpgrade is handed on.
    Node* opener = PartOf(FirstPenControls(), &SheepfoldFieldOpen::GetButtonUpgrade);
    return TeachUpgrade<UISheepfoldUpgrade>(opener, &OpenPen, &UpgradePen, &ClosePen);
}

Routine DialogueTutorial::TeachFactoryUpgrade()
{
    Node* opener = PartOf(Game::Maker().GetFactory(), &StructureFactory::GetRectTransformButtonUpgrade);
    return TeachUpgrade<UIFactoryUpgrade>(opener, &OpenFactory, &UpgradeFactory, &CloseFactory);
}

Routine DialogueTutorial::TeachAdBoost()
{
    co_await Teach(&OpenBoost, PartOf(GetUI<UIGame>(), &UIGame::GetADBoostPosition));
    SheepLeaves();
    co_await Seconds(PopupOpeningSeconds);

    co_await Dim(DimAlpha);
    co_await Teach(&TakeBoost, PartOf(GetUI<UIADBoost>(), &UIADBoost::GetRectTransformButtonShow));
    // Advanced as soon as the boost has been taken. An interruption from here on resumes at the
    // goodbye, without the lesson on closing the popup.
    Game::Progress().SetNextTutorialState();
    Stage().SetCharacterAnimation(Sheep, Action::Hide);
    // Lifts the dimming while the boost shows for two seconds. The Dim below brings it back for
    // the last lesson.
    Stage().SetBackScreenFade(false, FadeSeconds);
    co_await Seconds(BoostShowSeconds);

    co_await Dim(DimAlpha);
    co_await Teach(&CloseBoost, PartOf(GetUI<UIADBoost>(), &UIADBoost::GetRectTransformButtonClose));
    SheepLeaves();
    co_await Seconds(TouchDelaySeconds);
}

Routine DialogueTutorial::SayGoodbye()
{
    co_await BothAppear(Face::None, Face::Face2);
    co_await CharacterTalk("Tutorial15", Sheep);
    co_await CharacterTalk("Tutorial16", Boy);
    // Advanced before the last line, so an interruption from here on resumes at the reward.
    Game::Progress().SetNextTutorialState();
    co_await CharacterTalk("Tutorial17", Sheep);
    co_await BothHide();

    Stage().ShowSkipButton(false);
    Stage().SetBackScreenFade(false, FadeSeconds);
    co_await Seconds(FadeSeconds);
}

// What they are made of

template <class Popup>
Routine DialogueTutorial::TeachUpgrade(Node* opener, const Lesson* open, const Lesson* upgrade, const Lesson* close)
{
    co_await Teach(open, opener);
    SheepLeaves();
    // The popup is looked up after this wait. If GetUI found none, PartOf would give null and
    // Teach would go on without a press.
    co_await Seconds(PopupOpeningSeconds);

    co_await Dim(DimAlpha);
    co_await Teach(upgrade, PartOf(GetUI<Popup>(), &Popup::GetRectTransformButtonUpgrade));
    // The upgrade is done, so an interruption before the popup is closed resumes at the next
    // sequence.
    Game::Progress().SetNextTutorialState();
    SheepLeaves();

    co_await Dim(DimAlpha);
    co_await Teach(close, PartOf(GetUI<Popup>(), &Popup::GetRectTransformButtonClose));
    SheepLeaves();
    co_await Seconds(TouchDelaySeconds);
}

// The button comes as a Ref, which turns null when its node perishes. That is why it is tested
// again after the waits.
Routine DialogueTutorial::Teach(const Lesson* lesson, Ref<Node> button)
{
    SheepEnters(lesson->entrance);
    if (button) {
        // The entrance gets one frame to take effect before the sheep's place is compared with the
        // button.
        co_await NextFrame();
        Stage().KeepSpeakerClearOf(Sheep, *button);
    }
    co_await Seconds(EntranceSeconds);
    co_await Say(lesson->key, Sheep, 0);
    Stage().SetUnMaskArea(button, lesson->margin);
    co_await Seconds(TouchDelaySeconds);
    // A lesson without a button ends after its line and before the wait, since no press could end
    // that. The caller carries on and still advances the state.
    if (!button) {
        Log::Error("The tutorial finds no button for its line {0}, and goes on without it", lesson->key);
        co_return;
    }

    Stage().SetTouchEffect(button, lesson->arrow);
    Stage().MoveToUIDialogue(*button);
    // What ends the wait is the dialogue notice that InitializeDialogue listens for. The hand and
    // the lifted button stay until then.
    co_await WaitForCallBackEvent();
    Stage().SetTouchEffect(nullptr);
    Stage().ReturnMovedObject();
}

void DialogueTutorial::SheepEnters(Action entrance)
{
    Stage().SetCharacterAnimation(Sheep, entrance, Face::Face2);
}

// The mask area is cleared along with the sheep, so no spotlight is left over for the next step.
void DialogueTutorial::SheepLeaves()
{
    Stage().SetCharacterAnimation(Sheep, Action::Hide);
    Stage().SetUnMaskArea(nullptr);
}
