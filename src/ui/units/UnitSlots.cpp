/*
 * Connects the buttons of slots and list cells to the actions the screens store in them. The
 * buttons are wired once, in OnCreate, and read the stored action at the tap, so a cell can be
 * given another unit without new wiring.
 */
#include "ui/units/UnitSlots.h"

#include "shell/screens/Bindings.h"
#include "shell/sound/ManagerSound.h"

#include <optional>

REGISTER_COMPONENT(EquipSlotUnit);
REGISTER_COMPONENT(SlotUnit);

namespace {

/// The action is taken by value: it may refill the slot that holds it.
void Act(Callback<> action, std::optional<SoundSFXType> sound = {})
{
    if (sound)
        PlaySound(*sound);
    action();
}

} // namespace

void EquipSlotUnit::OnCreate()
{
    m_buttonSkill->OnClick.Add({this, [this] { Act(OnSkill); }});
    if (m_buttonUnEquip)
        m_buttonUnEquip->OnClick.Add({this, [this] { Act(OnUnequip, SoundSFXType::PlacementCancel); }});
}

void EquipSlotUnit::PlayEffect()
{
    // An empty place has its card switched off, so there is nothing to animate.
    if (m_card->IsActiveSelf())
        m_animatorEffect->Play("Effect");
}

void SlotUnit::OnCreate()
{
    m_buttonEquip->OnClick.Add({this, [this] { Act(m_actions.onEquip, SoundSFXType::CharacterPlacement); }});
    m_buttonUnEquip->OnClick.Add({this, [this] { Act(m_actions.onUnequip, SoundSFXType::PlacementCancel); }});
    m_buttonSell->OnClick.Add({this, [this] { Act(m_actions.onSell, SoundSFXType::PlacementCancel); }});
}

void SlotUnit::SetActions(Actions actions)
{
    // Stored first, and the member is read from here on, since the parameter has been moved from.
    // The sell key matters only when there is a sell action.
    m_actions = std::move(actions);
    m_buttonEquip->SetActive(static_cast<bool>(m_actions.onEquip));
    m_buttonUnEquip->SetActive(static_cast<bool>(m_actions.onUnequip));
    m_buttonSell->SetActive(static_cast<bool>(m_actions.onSell));
    if (m_actions.onSell)
        SetTextKey(m_textButtonSell, m_actions.sellKey);
}
