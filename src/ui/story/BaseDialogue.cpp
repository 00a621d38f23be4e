/*
 * Gives dialogue scripts their awaitable steps: a call on the stage starts an effect, and the
 * routine then waits a fixed time or polls a flag once a frame. InitializeDialogue has to come
 * first, since it sets the overlay that Stage() dereferences.
 */
#include "ui/story/BaseDialogue.h"

#include "game/Game.h"
#include "game/systems/GameSystemNotice.h"
#include "shell/translation/ManagerTranslate.h"

void BaseDialogue::InitializeDialogue(UIDialogue& dialogue)
{
    m_dialogue = &dialogue;
    // Listening begins before StartSequence, which may start a routine that waits for this notice.
    ListenWhileActive(Game::Notice().NoticeChangeDialogueState, this, &BaseDialogue::UntilEndCallBack);
    StartSequence();
}

Routine BaseDialogue::Dim(float alpha)
{
    Stage().SetScreenLock(true);
    Stage().SetBackScreenFade(true, FadeSeconds, alpha);
    co_await Seconds(FadeSeconds);
}

Routine BaseDialogue::BothAppear(Face left, Face right)
{
    Stage().SetCharacterAnimation(Side::Both, Action::Appear, left, right);
    co_await Seconds(EntranceSeconds);
}

Routine BaseDialogue::BothHide()
{
    Stage().SetCharacterAnimation(Side::Both, Action::Hide);
    co_await Seconds(EntranceSeconds);
}

Routine BaseDialogue::Say(std::string_view key, Side side, float endDelay)
{
    // Set before the call, so that a callback which runs at once still ends the loop below.
    m_isTalking = true;
    Stage().SetCharacterTalk(Translate(key), side, endDelay, {this, [this] { m_isTalking = false; }});
    while (m_isTalking)
        co_await NextFrame();
}

Routine BaseDialogue::CharacterTalk(std::string_view key, Side side, Face face, float endDelay)
{
    Stage().SetCharacterFaceAnimation(side, face);
    co_await Say(key, side, endDelay);
    Stage().SetScreenTouchEvent();
    co_await WaitForCallBackEvent();
}

Routine BaseDialogue::WaitForCallBackEvent()
{
    m_isEndCallback = false;
    while (!m_isEndCallback)
        co_await NextFrame();
}
