/*
 * Fills a unit's card from a manager, sheepdog or wild sheep record. Each Show passes the common
 * parts to ShowIdentity, then sets the pen number, the skill text and the skill display.
 */
#include "ui/units/UnitCard.h"

#include "game/systems/GameSystemDataUnits.h"
#include "shell/resources/ResourceLoader.h"
#include "shell/screens/Bindings.h"
#include "shell/translation/ManagerTranslate.h"
#include "ui/units/UnitRules.h"

REGISTER_COMPONENT(UnitCard);

// The backdrop marks the kind of unit, not its grade: High for managers, Middle for wild animals
// and wild sheep, Low for sheepdogs.
template <class Record>
void UnitCard::ShowIdentity(const Record& unit, Sprite icon, UnitGradeType backdrop)
{
    m_imageIcon->SetSprite(std::move(icon));
    m_imageIconBackground->SetSprite(ResourceLoader::LoadIconUnitGrade(backdrop));
    // Lights one medal and turns the others off. The grade wraps around the number of medals: with
    // three, grade 4 lights medal 1.
    for (int rank = 0; rank < m_medals.Count(); ++rank)
        m_medals[rank]->SetActive(rank == static_cast<int>(unit.m_grade) % m_medals.Count());

    SetTextKey(m_textName, unit.m_name);
    const std::string grade = GameSystemDataUnits::GetRichTextColorForGrade(unit.m_grade, Translate(unit.m_gradeName));
    m_textGrade->SetText(Format("{0} : {1}", Translate("Normal27"), grade));
}

void UnitCard::Show(const std::shared_ptr<DataSaveUnitManager>& manager)
{
    ShowIdentity(*manager, ResourceLoader::LoadIconManager(manager->m_iconName), UnitGradeType::High);
    ShowPen(-1);
    SetTextKey(m_textSkillDescription, manager->m_skillDescription, manager->m_effect);
    GetSkill().Show(manager);
}

void UnitCard::Show(const std::shared_ptr<DataSaveSheepdog>& sheepdog)
{
    ShowIdentity(*sheepdog, ResourceLoader::LoadIconSheepdog(sheepdog->m_iconName),
                 IsWildAnimal(*sheepdog) ? UnitGradeType::Middle : UnitGradeType::Low);
    ShowPen(sheepdog->m_equipSheepfoldIndex);
    SetTextKey(m_textSkillDescription, sheepdog->m_skillDescription, sheepdog->m_effect);
    GetSkill().Show(sheepdog);
}

void UnitCard::Show(const std::shared_ptr<DataSaveWildSheep>& sheep)
{
    ShowIdentity(*sheep, ResourceLoader::LoadIconSheep(sheep->m_iconName), UnitGradeType::Middle);
    ShowPen(sheep->m_equipSheepfoldIndex);
    m_textSkillDescription->SetText(Format("{0} +{1}%", Translate("SheepPen03"), sheep->m_woolMultiply * 100));
    // A wild sheep has a wool bonus but no timed skill, so whatever the card showed before must be
    // cleared.
    GetSkill().Hide();
}

// A negative index means no pen and hides the badge. Pens count from 0 but are shown from 1, so
// index 0 reads as 1.
void UnitCard::ShowPen(int sheepfoldIndex)
{
    m_imageEquipBackground->SetActive(sheepfoldIndex >= 0);
    m_textEquipSheepfoldIndex->SetText(Format("{0}", sheepfoldIndex + 1));
}
