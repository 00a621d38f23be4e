/*
 * Lists the working manager and sheepdogs and starts their skills, one by one or all together.
 * RefreshSlotList rebuilds the slots and the state of the common button, both on creation and
 * whenever a skill change is announced.
 */
#include "ui/units/UIUnitSkill.h"

#include "game/systems/GameSystemDataUnits.h"
#include "game/systems/GameSystemNotice.h"
#include "shell/sound/ManagerSound.h"
#include "ui/units/UnitRules.h"

REGISTER_COMPONENT(UIUnitSkill);

void UIUnitSkill::OnCreate()
{
    BindButton(m_buttonClose, {this, &UIUnitSkill::CloseSelf});
    m_buttonSkillAll->OnClick.Add({this, &UIUnitSkill::UseAllSkill});
    // The farm announces each skill that starts, so neither button has to refresh the slots.
    ListenWhileActive(Game::Notice().NoticeChangeUnitSkillState, this, &UIUnitSkill::RefreshSlotList);
    RefreshSlotList();
}

template <class Record>
void UIUnitSkill::FillSlot(EquipSlotUnit& slot, const std::shared_ptr<Record>& unit)
{
    // The unit may be null when no manager is at work, so the callback checks it before calling
    // the skill. The callback is replaced on each fill, since a recycled cell can come to stand
    // for another dog.
    slot.SetEquipSlotData(unit);
    slot.OnSkill = {&slot, [&slot, unit] {
                        if (unit && CallSkill(*unit))
                            slot.PlayEffect();
                    }};
}

void UIUnitSkill::RefreshSlotList()
{
    const auto manager = Game::Units().GetEquipManagerData();
    FillSlot(*m_slotManagerSkill, manager);

    // Kept in a member because fillCell looks units up by index when cells are filled, and it must
    // match the count given to SetItems.
    m_listDataUnitSheepdog = Game::Units().GetEquipSheepdogData();
    const auto fillCell = [this](Node* cell, int index) {
        FillSlot(*cell->GetComponent<EquipSlotUnit>(), m_listDataUnitSheepdog.at(index));
    };
    m_scrollView->SetItems(static_cast<int>(m_listDataUnitSheepdog.size()), {this, fillCell});
    m_transformListEmpty->SetActive(m_listDataUnitSheepdog.empty());

    const auto isReady = [](const auto& unit) { return unit && IsSkillReady(*unit); };
    const bool isAnyReady = isReady(manager) || std::ranges::any_of(m_listDataUnitSheepdog, isReady);
    m_buttonSkillAll->SetInteractable(isAnyReady);
    m_shinyEffectSkillAll->SetEnabled(isAnyReady);
}

void UIUnitSkill::UseAllSkill()
{
    const auto manager = Game::Units().GetEquipManagerData();
    bool hasStarted = manager && StartSkill(*manager);
    // The |= operator always runs StartSkill, where || would stop after the first success. The
    // loop avoids m_listDataUnitSheepdog, which a refresh caused by a starting skill may replace.
    for (const auto& sheepdog : Game::Units().GetEquipSheepdogData())
        hasStarted |= StartSkill(*sheepdog);
    if (hasStarted)
        PlaySound(SoundSFXType::SkillCasting);
}
