#include "ui/story/UIDialogue.h"

#include "engine/Engine.h"
#include "engine/animation/Tween.h"
#include "engine/base/TypeName.h"
#include "engine/render/Camera.h"
#include "engine/resources/Templates.h"
#include "engine/text/Text.h"
#include "game/Game.h"
#include "game/systems/GameSystemNotice.h"
#include "shell/screens/ManagerUI.h"
#include "ui/story/DialogueStory.h"
#include "ui/story/DialogueTutorial.h"

#include <cmath>
#include <numbers>

REGISTER_COMPONENT(UIDialogue);

namespace {

using enum DialogueCharacterType;
using Action = DialogueCharacterActionType;
using Face = DialogueCharacterFaceType;

constexpr float ClearAlpha = 4.0f / 255;
/// The fingertip rests at least this far outside the target, so that the hand leaves the target and its price in view,
/// and further out by steps of this much where the hand would lie on the target or the finger on another label.
constexpr float FingertipGap = 4, FingertipStep = 16;
constexpr int FingertipSteps = 6;
/// The hand is turned this far from pointing straight across.
constexpr float HandTurn = 45;
/// The finger runs from the tip (the hand picture's pivot, near its top) this share of the picture's height back, and
/// is this share of its width on either side; the palm is the rest of the picture behind it.
constexpr float FingerLength = 0.35f, FingerHalfWidth = 0.15f;
/// Places tried for the fingertip, from the corner along the whole side.
constexpr int TipPlaces = 11;

/// A rectangle of the picture's own, as it lies in its parent at rest: the picture is only ever turned by quarters.
Rect AtRest(const Node& picture, const Rect& rect)
{
    const float turn = picture.GetRotation() * std::numbers::pi_v<float> / 180;
    const Vec2 x{std::cos(turn), std::sin(turn)}, y{-x.y, x.x};
    const Vec2 a = x * rect.min.x + y * rect.min.y, b = x * rect.max.x + y * rect.max.y;
    return {glm::min(a, b), glm::max(a, b)};
}

void CollectLabels(const Node& node, const Node& overlay, const Node& target, float opacity, std::vector<Rect>& labels)
{
    constexpr float Faintest = 0.02f;
    opacity *= node.GetOpacity();
    if (!node.IsActiveSelf() || &node == &overlay || &node == &target || opacity <= Faintest)
        return;
    const auto* label = dynamic_cast<const Text*>(node.GetGraphic());
    if (label && !label->GetText().empty())
        labels.push_back(ScreenRectOf(node));
    for (const auto& child : node.Children())
        CollectLabels(*child, overlay, target, opacity, labels);
}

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
    const bool isLeft = directionType == LeftTop || directionType == LeftBottom;
    const bool isTop = directionType == LeftTop || directionType == RightTop;
    // The template's hand comes from the left and points right: turned down or up by 45 degrees, and mirrored for
    // the right, it comes from each of the four corners.
    m_transformTouchRoot->SetRotation(isLeft == isTop ? -HandTurn : HandTurn);
    m_transformTouchRoot->SetScale(Vec2{isLeft ? 1.0f : -1.0f, 1});
    // The fingertip goes to the target's corner on that side or, where the hand would lie on the target or on another
    // label there, further along the side, and then further out.
    const Rect area = ScreenRectOf(*target);
    std::vector<Rect> labels;
    CollectLabels(Engine::Get().Root(), *GetNode(), *target, 1, labels);
    const Vec2 side{isLeft ? -1.0f : 1.0f, isTop ? 1.0f : -1.0f};
    const Vec2 corner{isLeft ? area.min.x : area.max.x, isTop ? area.max.y : area.min.y};
    const auto isClear = [&] {
        const HandShape hand = GetHandShape();
        return OverlapDepth(hand.finger, area) <= 0 && OverlapDepth(hand.palm, area) <= 0 &&
               std::ranges::none_of(labels, [&](const Rect& label) {
                   return OverlapDepth(hand.finger, label) > 0 || OverlapDepth(hand.palm, label) > 0;
               });
    };
    for (int step = 0; step < FingertipSteps; ++step) {
        const float gap = FingertipGap + FingertipStep * static_cast<float>(step);
        for (int place = 0; place < TipPlaces; ++place) {
            const float along = static_cast<float>(place) / (TipPlaces - 1);
            PlaceOnScreen(*m_animatorTouch->GetNode(), Vec2{corner.x, Lerp(corner.y, area.Center().y, 2 * along)} +
                                                           Vec2{side.x, along < 0.5f ? side.y : -side.y} * gap);
            if (isClear())
                return;
        }
    }
    PlaceOnScreen(*m_animatorTouch->GetNode(), corner + side * FingertipGap);
}

void UIDialogue::KeepSpeakerClearOf(DialogueCharacterType characterType, const Node& target)
{
    BaseDialogueCharacter* speaker =
        characterType == Character_Left ? m_dialogueCharactersLeft.Get() : m_dialogueCharactersRight.Get();
    if (speaker)
        speaker->KeepClearOf(ScreenRectOf(target));
}

bool UIDialogue::IsPointing() const
{
    return m_animatorTouch->IsPlaying("Appear") || m_animatorTouch->IsPlaying("Point");
}

UIDialogue::HandShape UIDialogue::GetHandShape() const
{
    const Node& hand = *m_transformTouchRoot->Find("Hand");
    const Rect whole = hand.GetRect();
    const float knuckles = whole.max.y - whole.Height() * FingerLength;
    const Rect finger{{-whole.Width() * FingerHalfWidth, knuckles}, {whole.Width() * FingerHalfWidth, whole.max.y}};
    const Rect palm{whole.min, {whole.max.x, knuckles}};
    return {ScreenQuadOf(*m_transformTouchRoot, AtRest(hand, finger)),
            ScreenQuadOf(*m_transformTouchRoot, AtRest(hand, palm))};
}

const Node* UIDialogue::GetSpeechBubble() const
{
    return m_speaker ? m_speaker->GetShownBubble() : nullptr;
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
