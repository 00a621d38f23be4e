#pragma once

#include "core/BaseBehaviour.h"
#include "ui/story/UIDialogue.h"

#include <string_view>

/// A script that plays on the dialogue overlay, and ends with it.
class BaseDialogue : public BaseBehaviour {
public:
    void InitializeDialogue(UIDialogue& dialogue);

protected:
    using Side = DialogueCharacterType;
    using Action = DialogueCharacterActionType;
    using Face = DialogueCharacterFaceType;

    static constexpr float FadeSeconds = 0.25f;
    /// What a character takes to come or go.
    static constexpr float EntranceSeconds = 0.5f;
    /// How long a finished line stands before a touch can dismiss it.
    static constexpr float ReadingSeconds = 1;

    /// Starts what is due by the saved state, or closes the overlay when nothing is.
    virtual void StartSequence() = 0;

    UIDialogue& Stage() const { return *m_dialogue; }
    /// Shuts the player out of the game below, and dims it.
    Routine Dim(float alpha);
    Routine BothAppear(Face left, Face right);
    Routine BothHide();
    /// Ends when the line has been typed and has stood for `endDelay`.
    Routine Say(std::string_view key, Side side, float endDelay);
    /// Ends when the player has dismissed the line with a touch.
    Routine CharacterTalk(std::string_view key, Side side, Face face = Face::None, float endDelay = ReadingSeconds);
    /// Ends at the next NoticeChangeDialogueState. Earlier ones do not count.
    Routine WaitForCallBackEvent();

private:
    void UntilEndCallBack() { m_isEndCallback = true; }

    Ref<UIDialogue> m_dialogue;
    bool m_isEndCallback = false;
    bool m_isTalking = false;
};
