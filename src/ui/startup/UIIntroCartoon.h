/*
 * Declares the screen that takes a new player from the cartoon to the game. Its methods form a
 * chain: FadeIn, the cartoon, OnCompleteCartoon, then ShowDialog for each line until Finish.
 */
#pragma once

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/text/Text.h"
#include "engine/widgets/Button.h"
#include "shell/screens/BaseUI.h"
#include "ui/startup/IntroCartoon.h"

/// A new player's opening: the cartoon, then six lines between the sheep and the man. It is shown once for a save.
class UIIntroCartoon : public BaseUI {
    void OnCreate() override;
    void OnEnable() override;
    Routine FadeIn();
    void OnCompleteCartoon();
    void ShowDialog();
    Routine TypeMessage(std::string message);
    void StopMessage();
    void FallSilent();
    void OnClickNext();
    // The flag goes to the analytics only; the saved state and the next scene are the same either
    // way.
    void Finish(bool isSkipped);

    Wired<IntroCartoon> m_cartoon{this, "m_cartoon"};
    Wired<Button> m_btnSkip{this, "m_btnSkip"};
    Wired<Button> m_btnNext{this, "m_btnNext"};
    Wired<Node> m_objTitle{this, "m_objTitle"};
    Wired<Node> m_objCharacter{this, "m_objCharacter"};
    Wired<Node> m_objDialog{this, "m_objDialog"};
    Wired<Node> m_transArrow{this, "m_transArrow"};
    Wired<Animator> m_animSheep{this, "m_animSheep"};
    Wired<Animator> m_animMan{this, "m_animMan"};
    Wired<Text> m_textMessage{this, "m_textMessage"};
    Wired<Node> m_imgBlack{this, "m_imgBlack"};
    // Created in OnCreate, not wired by name like the nodes above, so it is empty until then.
    Ref<AudioSource> TyppingFX;
    // Tells StopMessage whether a line is still being typed.
    RoutineHandle m_routineMessage;
    std::size_t m_dialogIndex = 0;
};
