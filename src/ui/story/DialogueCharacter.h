#pragma once

#include "core/BaseBehaviour.h"
#include "engine/animation/Animator.h"
#include "engine/base/NamedEnum.h"
#include "engine/scene/Wired.h"
#include "engine/text/Text.h"
#include "shell/widgets/TypeWriterEffect.h"

#include <string>

// The names are those of the characters' clips.
NAMED_ENUM(DialogueCharacterActionType, None, Idle, Appear, Appear_Middle, Hide, Talk);
/// Face1 is calm, Face2 delighted and Face3 startled. Face4 is keen for the boy, smug for the sheep and sad for the
/// other two.
NAMED_ENUM(DialogueCharacterFaceType, None, Face1, Face2, Face3, Face4);

/// A speaker of the dialogue overlay with a speech bubble, made from the template "UI/Characters/<its class>".
class BaseDialogueCharacter : public BaseBehaviour {
public:
    /// The template stands on the left. On the right, all but the words is mirrored.
    void SetReverseImage(bool isRightPosition);
    /// Idle leaves a hidden character hidden.
    virtual void SetCharacterAnimation(DialogueCharacterActionType actionType, DialogueCharacterFaceType faceType);
    void SetCharacterFaceAnimation(DialogueCharacterFaceType faceType);
    /// `callback` runs `endDelay` seconds after the last letter, or at once when a touch has cut the typing short.
    void SetCharacterTalk(std::string message, float endDelay, Callback<> callback);
    /// The mark in the bubble which says that a touch goes on.
    void ShowNextMark(bool isShown) { m_nextMark->SetActive(isShown); }
    /// With nobody opposite, the bubble may move down beside the speaker and leave more of the screen in view.
    virtual void SetAlone(bool /*isAlone*/) {}
    /// Moves the character, bubble and all, up or down until it leaves the area (in screen space) in view.
    virtual void KeepClearOf(const Rect& /*area*/) {}
    /// Null while the character says nothing.
    const Node* GetShownBubble() const;

protected:
    Wired<Node> m_bubble{this, "m_bubble"};

private:
    void OnCreate() override;
    void OnUpdate() override;

    Wired<Animator> m_animator{this, "m_animator"};
    Wired<TypeWriterEffect> m_typewriterEffect{this, "m_textMessage"};
    Wired<Text> m_textMessage{this, "m_textMessage"};
    Wired<Node> m_nextMark{this, "m_nextMark"};
    std::string m_message;
};

class DialogueCharacterBoy : public BaseDialogueCharacter {};
class DialogueCharacterGirl : public BaseDialogueCharacter {};
class DialogueCharacterOldMan : public BaseDialogueCharacter {};

/// The tutorial's guide, who can also appear half way up the screen, clear of what she points at.
class DialogueCharacterSheep : public BaseDialogueCharacter {
public:
    void SetCharacterAnimation(DialogueCharacterActionType actionType, DialogueCharacterFaceType faceType) override;
    void SetAlone(bool isAlone) override;
    /// Until its next entrance, which puts it back.
    void KeepClearOf(const Rect& area) override;

private:
    Wired<Node> m_transformCharacterBase{this, "m_transformCharacterBase"};
    Wired<Node> m_transformMiddlePosition{this, "m_transformMiddlePosition"};
    Wired<Node> m_placeAbove{this, "m_placeAbove"};
    Wired<Node> m_placeBeside{this, "m_placeBeside"};
    Wired<Node> m_tailBelow{this, "m_tailBelow"};
    Wired<Node> m_tailBeside{this, "m_tailBeside"};
};
