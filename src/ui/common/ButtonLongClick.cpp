/*
 * Turns a held press into repeated signals, and a release into one signal that tells whether it
 * repeated. Pointer events open and close the press record, and OnUpdate advances its timers. The
 * upgrade variant adds a particle that shows for a second after the release.
 */
#include "ui/common/ButtonLongClick.h"

#include "engine/base/Time.h"
#include "engine/scene/Attributes.h"

REGISTER_COMPONENT(ButtonLongClick);
REGISTER_COMPONENT(ButtonLongClickForUpgrade);

namespace {
constexpr float ParticleSeconds = 1;
}

void ButtonLongClick::Configure(const Attributes& attributes)
{
    attributes.Read("holdTime", m_requireHoldTime);
    attributes.Read("intervalTime", m_intervalTime);
}

bool ButtonLongClick::IsInteractable() const
{
    const auto* button = GetNode()->GetComponent<Button>();
    return button && button->IsInteractable();
}

void ButtonLongClick::OnPointerDown(const PointerEvent&)
{
    // Assigning a whole new record also clears the timers and the repeat flag. A press that begins
    // on a grey button stays dead even if the button wakes under the finger.
    m_press = {.isDown = IsInteractable()};
}

void ButtonLongClick::OnPointerUp(const PointerEvent&)
{
    // The press ends even on a button that has turned grey, or it would go on buying once the gold is back.
    const Press press = std::exchange(m_press, {});
    if (press.isDown && IsInteractable() && !Input::Get().IsDragging())
        OnClickUp.Send(press.hasRepeated);
}

void ButtonLongClick::OnUpdate()
{
    // Dragging or a grey button only pauses the press: its timers keep their values and go on
    // afterwards.
    if (!m_press.isDown || !IsInteractable() || Input::Get().IsDragging())
        return;
    // Unscaled time keeps the repeat at its pace when the game's time is slowed or stopped.
    m_press.heldSeconds += Time::UnscaledDeltaTime();
    if (m_press.heldSeconds < m_requireHoldTime)
        return;
    m_press.sinceRepeat += Time::UnscaledDeltaTime();
    if (m_press.sinceRepeat < m_intervalTime)
        return;
    // The surplus is dropped, so there is at most one repeat a frame. With an interval of 0.15 and
    // frames of 0.1 seconds, it fires every second frame. Both fields are written before the
    // signal, so a listener that calls Reset is not overwritten.
    m_press.sinceRepeat = 0;
    m_press.hasRepeated = true;
    OnLongClick.Send();
}

void ButtonLongClickForUpgrade::Configure(const Attributes& attributes)
{
    ButtonLongClick::Configure(attributes);
    attributes.Read("alwaysUseParticle", m_alwaysUseParticle);
}

void ButtonLongClickForUpgrade::OnPointerUp(const PointerEvent& event)
{
    // Must come before the base call, which clears the press and with it HasRepeated.
    if (IsInteractable() && (HasRepeated() || m_alwaysUseParticle))
        StartWaitParticle();
    ButtonLongClick::OnPointerUp(event);
}

void ButtonLongClickForUpgrade::OnDisable()
{
    ButtonLongClick::OnDisable();
    StopWaitParticle();
}

void ButtonLongClickForUpgrade::StartWaitParticle()
{
    if (m_clickParticle)
        ReplaceRoutine(m_routineParticle, WaitForParticle(ParticleSeconds));
}

void ButtonLongClickForUpgrade::StopWaitParticle()
{
    // A stopped routine never reaches its own last step, so the particle has to be hidden here.
    m_routineParticle.Stop();
    if (m_clickParticle)
        m_clickParticle->SetActive(false);
}

Routine ButtonLongClickForUpgrade::WaitForParticle(float waitTime)
{
    // A particle still showing from an earlier release goes off for one frame, so that it is
    // switched on anew.
    if (m_clickParticle->IsActiveInHierarchy()) {
        m_clickParticle->SetActive(false);
        co_await NextFrame();
    }
    m_clickParticle->SetActive(true);
    co_await Seconds(waitTime);
    m_clickParticle->SetActive(false);
}
