#include "ui/story/UIDialogue.h"

#include "engine/animation/Tween.h"
#include "engine/base/TypeName.h"
#include "engine/render/Camera.h"
#include "engine/resources/Templates.h"
#include "game/Game.h"
#include "game/systems/GameSystemNotice.h"
#include "shell/screens/ManagerUI.h"
#include "ui/story/DialogueStory.h"
#include "ui/story/DialogueTutorial.h"

REGISTER_COMPONENT(UIDialogue);

namespace {

using enum DialogueCharacterType;
using Action = DialogueCharacterActionType;
using Face = DialogueCharacterFaceType;

constexpr float ClearAlpha = 4.0f / 255;
/// The fingertip rests this share of the target's size away from its middle, so that its label stays in view.
constexpr float FingertipOffset = 0.3f;

void PlaceOnScreen(Node& node, Vec2 screenPoint)
{
    node.SetPosition(View::Of(Layer::Interface).ScreenToWorld(screenPoint));
}

} // namespace

UIDialogue* UIDialogue::OpenStage()
{
    return OpenUI<UIDialogue>({.layer = DisplayLayerType::Top, .useAnimation = false, .useBackground = false});
}

template <class Script, class Left, class Right>
void UIDialogue::InitializeDialogue()
{
    UIDialogue* overlay = OpenStage();
    if (!overlay)
        return;
    overlay->LoadCharacters(typeid(Left), typeid(Right));
    if (overlay->m_dialogueCharactersLeft && overlay->m_dialogueCharactersRight)
        overlay->GetNode()->AddComponent<Script>()->InitializeDialogue(*overlay);
    else
        overlay->EndDialogue();
}

void UIDialogue::PlayTutorial()
{
    InitializeDialogue<DialogueTutorial, DialogueCharacterSheep, DialogueCharacterBoy>();
}

void UIDialogue::PlayStory(bool isOldman)
{
    if (isOldman)
        InitializeDialogue<DialogueStoryOldman, DialogueCharacterBoy, DialogueCharacterOldMan>();
    else
        InitializeDialogue<DialogueStoryGirl, DialogueCharacterBoy, DialogueCharacterGirl>();
}

void UIDialogue::OnCreate()
{
    Managers::UI()->SetUseCancelKey(false);
    m_buttonScreenTouch->OnClick.Add({this, &UIDialogue::OnClickScreenTouch});
    SetScreenTouchLock(false);
}

void UIDialogue::OnDestroy()
{
    ReturnMovedObject();
    if (ManagerUI* manager = Managers::UI())
        manager->SetUseCancelKey(true);
}

void UIDialogue::EndDialogue()
{
    ReturnMovedObject();
    CloseSelf();
}

// The speakers

void UIDialogue::LoadCharacters(const std::type_info& left, const std::type_info& right)
{
    m_dialogueCharactersLeft = LoadDialogueCharacter(left, false);
    m_dialogueCharactersRight = LoadDialogueCharacter(right, true);
}

BaseDialogueCharacter* UIDialogue::LoadDialogueCharacter(const std::type_info& type, bool isRight)
{
    auto* character = Templates::Instantiate<BaseDialogueCharacter>(Format("UI/Characters/{0}", TypeName(type)),
                                                                    m_transformCharacterParent);
    if (character)
        character->SetReverseImage(isRight);
    return character;
}

void UIDialogue::SetCharacterAnimation(DialogueCharacterType characterType, Action actionType, Face leftFaceType,
                                       Face rightFaceType)
{
    const auto animate = [&](BaseDialogueCharacter& character, Face face) {
        if (actionType == Action::Appear || actionType == Action::Appear_Middle)
            character.SetAlone(characterType != Both);
        character.SetCharacterAnimation(actionType, face);
    };
    if (characterType != Character_Right)
        animate(*m_dialogueCharactersLeft, leftFaceType);
    if (characterType != Character_Left)
        animate(*m_dialogueCharactersRight, rightFaceType);
}

void UIDialogue::SetCharacterFaceAnimation(DialogueCharacterType characterType, Face faceType)
{
    if (characterType != Character_Right)
        m_dialogueCharactersLeft->SetCharacterFaceAnimation(faceType);
    if (characterType != Character_Left)
        m_dialogueCharactersRight->SetCharacterFaceAnimation(faceType);
}

void UIDialogue::SetCharacterTalk(std::string message, DialogueCharacterType characterType, float endDelay,
                                  Callback<> callback)
{
    SetScreenTouchLock(true);
    const bool isLeft = characterType == Character_Left;
    SetCharacterAnimation(isLeft ? Character_Right : Character_Left, Action::Idle);
    m_speaker = isLeft ? m_dialogueCharactersLeft : m_dialogueCharactersRight;
    m_speaker->SetCharacterTalk(std::move(message), endDelay, {this, [this, callback] {
                                                                   SetScreenTouchLock(false);
                                                                   callback();
                                                               }});
}

// The background

void UIDialogue::SetBackScreenFade(bool isFadeOut, float duration, float dimAlpha)
{
    if (isFadeOut == m_isFadeOut)
        return;
    m_isFadeOut = isFadeOut;
    Tween::Opacity(m_unmask, isFadeOut ? 1 : 0, duration);
    const Tween fade = Tween::Fade(m_imageBackground, isFadeOut ? dimAlpha : ClearAlpha, duration);
    if (!isFadeOut)
        fade.OnComplete({this, [this] { SetUnMaskArea(nullptr); }});
}

void UIDialogue::SetUnMaskArea(const Node* target, Vec2 margin)
{
    m_unmask->SetActive(target != nullptr);
    m_imageBackground->SetHole(target ? m_unmask.Get() : nullptr);
    if (!target)
        return;
    const Rect area = ScreenRectOf(*target);
    m_unmask->SetSize(area.Size() + margin);
    PlaceOnScreen(*m_unmask, area.Center());
}

// The player's touch

void UIDialogue::SetTouchEffect(const Node* target, TouchArrowDirectionType directionType)
{
    m_animatorTouch->Play(target ? "Appear" : "Idle");
    if (!target)
        return;
    using enum TouchArrowDirectionType;
    const Vec2 side{directionType == LeftTop || directionType == LeftBottom ? -1 : 1,
                    directionType == LeftTop || directionType == RightTop ? 1 : -1};
    // The template's hand comes from the lower right.
    m_transformTouchRoot->SetScale(Vec2{side.x, -side.y});
    const Rect area = ScreenRectOf(*target);
    PlaceOnScreen(*m_animatorTouch->GetNode(), area.Center() + side * area.Size() * FingertipOffset);
}

void UIDialogue::SetScreenTouchEvent()
{
    m_buttonScreenTouch->GetNode()->SetTouchTarget(true);
    m_buttonScreenTouch->SetInteractable(true);
    if (m_speaker)
        m_speaker->ShowNextMark(true);
}

void UIDialogue::SetScreenTouchLock(bool isActive)
{
    m_buttonScreenTouch->GetNode()->SetTouchTarget(isActive);
    m_buttonScreenTouch->SetInteractable(false);
    if (m_speaker)
        m_speaker->ShowNextMark(false);
}

void UIDialogue::OnClickScreenTouch()
{
    SetScreenTouchLock(false);
    Game::Notice().NoticeChangeDialogueState.SendEventNotice();
}
