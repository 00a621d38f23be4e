#pragma once

#include "engine/animation/Animator.h"
#include "engine/render/Image.h"
#include "engine/widgets/Button.h"
#include "shell/screens/BaseUI.h"
#include "ui/story/DialogueCharacter.h"
#include "ui/story/LiftedNode.h"

#include <optional>
#include <string>
#include <typeinfo>

enum class DialogueCharacterType { Character_Left, Character_Right, Both };

/// The stage for the tutorial and the stories: two speakers, a dimmed background with a spotlight, a pointing hand
/// and a skip button, all driven by one script. The back key is off while it is open.
class UIDialogue : public BaseUI {
public:
    /// The side from which the hand points.
    enum class TouchArrowDirectionType { LeftTop, LeftBottom, RightTop, RightBottom };
    static constexpr float DefaultDimAlpha = 0.7f;

    /// Both open the overlay and play what is due by the saved state.
    static void PlayTutorial();
    static void PlayStory(bool isOldman);
    /// Opens the overlay with nobody on it; null when that fails.
    static UIDialogue* OpenStage();

    void LoadCharacters(const std::type_info& left, const std::type_info& right);
    /// Gives back what is lifted, and closes the overlay.
    void EndDialogue();

    // The speakers

    void SetCharacterAnimation(DialogueCharacterType characterType, DialogueCharacterActionType actionType,
                               DialogueCharacterFaceType leftFaceType = DialogueCharacterFaceType::None,
                               DialogueCharacterFaceType rightFaceType = DialogueCharacterFaceType::None);
    void SetCharacterFaceAnimation(DialogueCharacterType characterType, DialogueCharacterFaceType faceType);
    /// Touches only hurry the typing until `callback` runs. `Both` speaks on the right.
    void SetCharacterTalk(std::string message, DialogueCharacterType characterType, float endDelay,
                          Callback<> callback);

    // The background

    /// While locked, nothing below the overlay can be touched.
    void SetScreenLock(bool isLock) { m_imageBackground->GetNode()->SetTouchTarget(isLock); }
    /// Dims or clears the background, unless it is so already. Clearing also ends the spotlight.
    void SetBackScreenFade(bool isFadeOut, float duration, float dimAlpha = DefaultDimAlpha);
    /// Cuts a hole round a node of the farm or the interface, larger than it by `margin`. Null closes the hole.
    void SetUnMaskArea(const Node* target, Vec2 margin = Vec2{0});

    // The player's touch

    /// Moves a speaker who has just come in up or down, so that it and its bubble leave the node in view.
    void KeepSpeakerClearOf(DialogueCharacterType characterType, const Node& target);
    /// Points the hand at a node, its fingertip just outside the corner on the side it comes from. Null puts it away.
    void SetTouchEffect(const Node* target, TouchArrowDirectionType directionType = {});
    /// The next touch anywhere sends NoticeChangeDialogueState.
    void SetScreenTouchEvent();
    /// Lifts one node through the locked background, so that it can be pressed. An earlier one is given back.
    void MoveToUIDialogue(Node& target) { m_moveTarget.emplace(target); }
    /// Does nothing when no node is lifted.
    void ReturnMovedObject() { m_moveTarget.reset(); }
    /// The lifted node; null when there is none.
    const Node* GetMovedObject() const { return m_moveTarget ? m_moveTarget->Get() : nullptr; }
    /// The hand, as it lies at rest, in two parts on the screen: the finger, and the palm behind it.
    struct HandShape {
        Quad finger, palm;
    };
    bool IsPointing() const;
    HandShape GetHandShape() const;
    /// The speaking character's bubble while it shows; null otherwise.
    const Node* GetSpeechBubble() const;

    void AddSkipButtonFunc(Callback<> func) { m_buttonSkip->OnClick.Add(std::move(func)); }
    void RemoveSkipButtonFunc() { m_buttonSkip->OnClick.RemoveAll(); }
    void ShowSkipButton(bool isShow) { m_buttonSkip->SetActive(isShow); }

private:
    template <class Script, class Left, class Right>
    static void InitializeDialogue();

    void OnCreate() override;
    void OnDestroy() override;
    BaseDialogueCharacter* LoadDialogueCharacter(const std::type_info& type, bool isRight);
    void SetScreenTouchLock(bool isActive);
    void OnClickScreenTouch();

    Wired<Image> m_imageBackground{this, "m_imageBackground"};
    Wired<Node> m_unmask{this, "m_unmask"};
    Wired<Node> m_transformCharacterParent{this, "m_transformCharacterParent"};
    Wired<Animator> m_animatorTouch{this, "m_animatorTouch"};
    Wired<Node> m_transformTouchRoot{this, "m_transformTouchRoot"};
    Wired<Button> m_buttonScreenTouch{this, "m_buttonScreenTouch"};
    Wired<Button> m_buttonSkip{this, "m_buttonSkip"};

    Ref<BaseDialogueCharacter> m_dialogueCharactersLeft;
    Ref<BaseDialogueCharacter> m_dialogueCharactersRight;
    Ref<BaseDialogueCharacter> m_speaker;
    std::optional<LiftedNode> m_moveTarget;
    bool m_isFadeOut = false;
};
