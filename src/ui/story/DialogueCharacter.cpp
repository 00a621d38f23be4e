/*
 * Drives a speaker's animator, typewriter and bubble. Actions and faces play the clips named after
 * their enum values, while the mouth follows the typewriter from frame to frame. The sheep adds
 * placement: an entrance sets her height, and KeepClearOf may shift her afterwards.
 */
#include "ui/story/DialogueCharacter.h"

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"

REGISTER_COMPONENT(DialogueCharacterBoy);
REGISTER_COMPONENT(DialogueCharacterGirl);
REGISTER_COMPONENT(DialogueCharacterOldMan);
REGISTER_COMPONENT(DialogueCharacterSheep);

namespace {

using Action = DialogueCharacterActionType;
using Face = DialogueCharacterFaceType;

constexpr int FaceLayer = 1;
constexpr int MouthLayer = 2;

} // namespace

void BaseDialogueCharacter::OnCreate()
{
    m_animator->Play("None");
    m_animator->Play("Face1");
    m_animator->Play("Blink");
}

void BaseDialogueCharacter::OnUpdate()
{
    // The mouth closes once the full message is on show, even while IsTyping() still holds.
    const bool isSpeaking = m_typewriterEffect->IsTyping() && m_textMessage->GetText() != m_message;
    if (const char* mouth = isSpeaking ? "Speak" : "Quiet"; !m_animator->IsPlaying(mouth, MouthLayer))
        m_animator->Play(mouth);
}

void BaseDialogueCharacter::SetReverseImage(bool isRightPosition)
{
    const Vec2 mirror{isRightPosition ? -1 : 1, 1};
    GetNode()->SetScale(mirror);
    // The second mirroring cancels the first, as -1 * -1 = 1, so the words stay readable.
    m_textMessage->GetNode()->SetScale(mirror);
}

void BaseDialogueCharacter::SetCharacterAnimation(Action actionType, Face faceType)
{
    // Hidden covers both the clip from OnCreate, before an entrance, and the one left by a
    // departure.
    const bool isHidden = m_animator->IsPlaying("None") || m_animator->IsPlaying("Hide");
    // Appear_Middle shares the clip of Appear. The difference in height is made by the sheep's
    // override.
    if (actionType != Action::Idle || !isHidden)
        m_animator->Play(EnumName(actionType == Action::Appear_Middle ? Action::Appear : actionType));
    // Face::None ends in a call that ignores it, so the present face stays.
    if (!m_animator->IsPlaying(EnumName(faceType), FaceLayer))
        SetCharacterFaceAnimation(faceType);
}

const Node* BaseDialogueCharacter::GetShownBubble() const
{
    constexpr float Faintest = 0.02f;
    return m_bubble->IsActiveInHierarchy() && m_bubble->GetOpacity() > Faintest ? m_bubble.Get() : nullptr;
}

void BaseDialogueCharacter::SetCharacterFaceAnimation(Face faceType)
{
    if (faceType != Face::None)
        m_animator->Play(EnumName(faceType));
}

void BaseDialogueCharacter::SetCharacterTalk(std::string message, float endDelay, Callback<> callback)
{
    SetCharacterAnimation(Action::Talk, Face::None);
    // Kept so that OnUpdate can compare it with the text shown so far.
    m_message = std::move(message);
    m_typewriterEffect->ShowMessage(m_message, endDelay, std::move(callback));
}

void DialogueCharacterSheep::SetCharacterAnimation(Action actionType, Face faceType)
{
    // The base is placed before the clip starts. Other actions leave it alone, so Talk and Hide
    // keep a shift made by KeepClearOf.
    Node& base = *m_transformCharacterBase;
    if (actionType == Action::Appear_Middle)
        base.SetLocalPosition(Vec2{base.GetLocalPosition().x, m_transformMiddlePosition->GetLocalPosition().y});
    else if (actionType == Action::Appear)
        base.SetAnchoredPosition({base.GetAnchoredPosition().x, 0});
    BaseDialogueCharacter::SetCharacterAnimation(actionType, faceType);
}

void DialogueCharacterSheep::KeepClearOf(const Rect& area)
{
    constexpr float Gap = 12;
    const float screenTop = Engine::Get().GetDisplay().CanvasSize().y;
    const Rect bubble = ScreenRectOf(*m_bubble);
    const Rect figure = ScreenRectOf(*m_transformCharacterBase->Find("Figure"));
    // The figure is still sliding in from the left edge, so the whole band from that edge counts.
    const Rect sheep{{0, std::min(bubble.min.y, figure.min.y)}, {bubble.max.x, std::max(bubble.max.y, figure.max.y)}};
    if (!sheep.Overlaps(area))
        return;
    // For an area from 300 to 400 and a sheep from 350 to 600, up is 400 + 12 - 350 = 62 and down
    // is 300 - 12 - 600 = -312. On a canvas 640 high, 662 is too high but 38 fits below, so she
    // moves down.
    const float up = area.max.y + Gap - sheep.min.y;
    const float down = area.min.y - Gap - sheep.max.y;
    const bool fitsAbove = sheep.max.y + up <= screenTop;
    const bool fitsBelow = sheep.min.y + down >= 0;
    // The shorter move wins when both fit. When neither does, she goes up.
    const float shift = fitsAbove && (!fitsBelow || up < -down) ? up : fitsBelow ? down : up;
    Node& base = *m_transformCharacterBase;
    base.SetLocalPosition(base.GetLocalPosition() + Vec3{0, shift, 0});
}

void DialogueCharacterSheep::SetAlone(bool isAlone)
{
    m_bubble->SetPosition((isAlone ? m_placeBeside : m_placeAbove)->GetPosition());
    m_tailBeside->SetActive(isAlone);
    m_tailBelow->SetActive(!isAlone);
}
