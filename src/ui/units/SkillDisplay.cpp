/*
 * Turns the skill of a manager or sheepdog into icons, colours and a countdown. Both public Show
 * methods pack the record into a Skill and hand it to the private one, which passes the state to
 * SetSkillState. From there ShowLook does the colours and ShowTime the clock, whose callbacks lead
 * back into SetSkillState, so the display steps from Skill_On to Skill_CoolTime to Skill_Off by
 * itself.
 */
#include "ui/units/SkillDisplay.h"

#include "engine/scene/Attributes.h"
#include "game/systems/GameSystemDataUnits.h"
#include "shell/resources/ResourceLoader.h"

REGISTER_COMPONENT(SkillDisplay);

using IconType = ResourceLoader::SkillIconType;

void SkillDisplay::Configure(const Attributes& attributes)
{
    attributes.ReadChoice("unit", m_place,
                          {{"working", Place::Working}, {"waiting", Place::Waiting}, {"offered", Place::Offered}});
}

void SkillDisplay::Show(std::shared_ptr<DataSaveUnitManager> manager)
{
    const std::string& icon = manager->m_iconSkillName;
    Show({.record = manager,
          .seconds = Game::Units().GetManagerSkillTotalSecondDuration(manager->m_durationTime),
          .activeIcon = ResourceLoader::LoadIconManagerSkill(icon, IconType::Active),
          .inactiveIcon = ResourceLoader::LoadIconManagerSkill(icon, IconType::Inactive)},
         manager->m_skillState);
}

void SkillDisplay::Show(std::shared_ptr<DataSaveSheepdog> sheepdog)
{
    const std::string& icon = sheepdog->m_iconSkillName;
    // A waiting dog whose record still says Skill_On is shown as resting, so its clock runs to
    // m_timeStampCoolTime instead of the end of the effect.
    const bool wasInterrupted = m_place == Place::Waiting && sheepdog->m_skillState == SkillState::Skill_On;
    Show({.record = sheepdog,
          .seconds = Game::Units().GetSheepdogSkillTotalSecondDuration(sheepdog->m_durationTime),
          .activeIcon = ResourceLoader::LoadIconSheepdogSkill(icon, IconType::Active),
          .inactiveIcon = ResourceLoader::LoadIconSheepdogSkill(icon, IconType::Inactive)},
         wasInterrupted ? SkillState::Skill_CoolTime : sheepdog->m_skillState);
}

void SkillDisplay::Show(Skill skill, SkillState state)
{
    m_skill = std::move(skill);
    SetVisible(true);
    SetSkillState(state);
}

void SkillDisplay::Hide()
{
    // This drops the record, so the countdown must stop as well: its callback would reach
    // EndCoolTime, which writes through the record for a waiting unit.
    m_skill = {};
    m_countdown->Stop();
    ShowLook(SkillState::Skill_Off);
    SetVisible(false);
}

void SkillDisplay::SetVisible(bool isVisible)
{
    m_transformTime->SetActive(isVisible);
    if (m_transformButton)
        m_transformButton->SetActive(isVisible);
}

void SkillDisplay::SetSkillState(SkillState state)
{
    // For a waiting unit the icon follows the record, not the state passed in. An interrupted dog
    // therefore keeps its active icon while the rest of the card is grey.
    const SkillState iconState = m_place == Place::Waiting ? m_skill.record->m_skillState : state;
    m_imageSkillIcon->SetSprite(iconState == SkillState::Skill_CoolTime ? m_skill.inactiveIcon : m_skill.activeIcon);
    if (m_buttonSkill)
        m_buttonSkill->SetInteractable(state == SkillState::Skill_Off);
    if (m_readyGlow)
        m_readyGlow->SetActive(state == SkillState::Skill_Off);
    ShowLook(state);
    ShowTime(state);
}

void SkillDisplay::ShowLook(SkillState state)
{
    const bool isPlain = m_place == Place::Offered;
    m_shinyEffectIconBackground->SetEnabled(!isPlain && state == SkillState::Skill_On);
    if (isPlain)
        return;
    m_imageIcon->SetGrey(state == SkillState::Skill_CoolTime);
    m_imageIconBackground->SetGrey(state == SkillState::Skill_CoolTime);
    m_textSkillEffectTime->SetColor(GameSystemDataUnits::GetColorForSkillTime(state));
}

void SkillDisplay::ShowTime(SkillState state)
{
    if (state == SkillState::Skill_CoolTime) {
        m_countdown->Start(m_skill.record->m_timeStampCoolTime, {this, &SkillDisplay::EndCoolTime});
    } else if (state == SkillState::Skill_On && m_place != Place::Waiting) {
        // The callback changes the display alone and leaves the record as it is.
        m_countdown->Start(m_skill.record->m_timeStampDurationTime,
                           {this, [this] { SetSkillState(SkillState::Skill_CoolTime); }});
    } else {
        m_countdown->Stop();
        m_countdown->Show(TimeSpan::FromSeconds(m_skill.seconds));
    }
}

void SkillDisplay::EndCoolTime()
{
    // The record must change before SetSkillState, which reads it for a waiting unit's icon and
    // would otherwise keep the inactive one.
    if (m_place == Place::Waiting)
        m_skill.record->m_skillState = SkillState::Skill_Off;
    SetSkillState(SkillState::Skill_Off);
}
