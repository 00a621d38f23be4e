#pragma once

#include "engine/animation/Animator.h"
#include "ui/units/UnitCard.h"

#include <string_view>

/// The place of a unit at work: its card, or a note that the place is empty.
class EquipSlotUnit : public BaseBehaviour {
public:
    Callback<> OnSkill;
    Callback<> OnUnequip;

    /// Null for an empty place.
    template <class Record>
    void SetEquipSlotData(const std::shared_ptr<Record>& unit)
    {
        m_card->SetActive(unit != nullptr);
        if (m_transformEmpty)
            m_transformEmpty->SetActive(!unit);
        if (unit)
            m_card->Show(unit);
        else
            m_card->Clear();
    }
    /// Marks the unit's arrival, or the start of its skill.
    void PlayEffect();

private:
    void OnCreate() override;

    Wired<UnitCard> m_card{this, "m_card"};
    Wired<Animator> m_animatorEffect{this, "m_card"};
    Wired<Button> m_buttonSkill{this, "m_buttonSkill"};
    Wired<Node> m_transformEmpty{this, "m_transformEmpty", Wiring::Optional};
    Wired<Button> m_buttonUnEquip{this, "m_buttonUnEquip", Wiring::Optional};
};

/// A cell in a list of units: a card and what can be done with the unit.
class SlotUnit : public BaseBehaviour {
public:
    /// A button without an action is hidden.
    struct Actions {
        Callback<> onEquip;
        Callback<> onUnequip;
        Callback<> onSell;
        /// The label of the button that sells or releases the unit.
        std::string_view sellKey;
    };

    template <class Record>
    void SetSlotData(const std::shared_ptr<Record>& unit, Actions actions)
    {
        m_card->Show(unit);
        SetActions(std::move(actions));
    }

private:
    void OnCreate() override;
    void OnStart() override { m_animatorEffect->Play("Effect"); }
    void SetActions(Actions actions);

    Wired<UnitCard> m_card{this, "m_card"};
    Wired<Animator> m_animatorEffect{this, "m_card"};
    Wired<Button> m_buttonEquip{this, "m_buttonEquip"};
    Wired<Button> m_buttonUnEquip{this, "m_buttonUnEquip"};
    Wired<Button> m_buttonSell{this, "m_buttonSell"};
    Wired<Text> m_textButtonSell{this, "m_textButtonSell"};
    Actions m_actions;
};
