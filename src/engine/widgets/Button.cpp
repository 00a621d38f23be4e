/*
 * Shows a press by scaling the node, and sends a click only while interactable. Press and release
 * steer one routine handle, which disabling the button stops as well.
 */
#include "engine/widgets/Button.h"

#include "engine/base/Time.h"
#include "engine/render/Image.h"
#include "engine/scene/Attributes.h"

REGISTER_COMPONENT(Button);

void Button::Configure(const Attributes& attributes)
{
    attributes.Read("interactable", m_isInteractable);
    attributes.Read("pressScale", m_pressedScale);
    attributes.Read("greyOut", m_turnsGrey);
}

void Button::OnAttach()
{
    GetNode()->MakeRect();
    GetNode()->SetTouchTarget(true);
}

void Button::OnCreate()
{
    // Configure sets the field without touching the images, so a button that starts out not
    // interactable is greyed here.
    if (!m_isInteractable)
        ShowInteractable();
}

void Button::OnDisable()
{
    // A routine stopped midway would leave the node partly squashed, so full scale is set at once.
    m_squash.Stop();
    SetSquash(1);
}

void Button::SetInteractable(bool interactable)
{
    if (std::exchange(m_isInteractable, interactable) != interactable)
        ShowInteractable();
}

void Button::ShowInteractable()
{
    if (m_turnsGrey)
        for (Image* image : GetNode()->GetComponentsInChildren<Image>())
            image->SetGrey(!m_isInteractable);
}

void Button::OnPointerDown(const PointerEvent&)
{
    if (m_isInteractable && m_pressedScale != 1)
        ReplaceRoutine(m_squash, Squash(m_pressedScale));
}

void Button::OnPointerUp(const PointerEvent&)
{
    // Interactability is not checked here: a button switched off while held must still regain its
    // size.
    if (m_pressedScale != 1)
        ReplaceRoutine(m_squash, Squash(1));
}

void Button::OnPointerClick(const PointerEvent&)
{
    if (m_isInteractable)
        OnClick.Send();
}

Routine Button::Squash(float scale)
{
    constexpr float Duration = 0.07f;
    const float from = GetNode()->GetPose().scale.x;
    for (float elapsed = 0; elapsed < Duration;) {
        // The clamp makes the last step land on the target: frames of 0.03 give shares of 0.43,
        // 0.86 and 1.
        elapsed += Time::UnscaledDeltaTime();
        SetSquash(Lerp(from, scale, Clamp01(elapsed / Duration)));
        co_await NextFrame();
    }
}

void Button::SetSquash(float scale)
{
    Pose pose = GetNode()->GetPose();
    pose.scale = Vec2{scale};
    GetNode()->SetPose(pose);
}
