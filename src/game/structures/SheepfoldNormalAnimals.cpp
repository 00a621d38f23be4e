/*
 * Fills a pen with its ordinary sheep, at most one wild sheep and a sheepdog, and applies the
 * dog's skill. InitializeAnimals rebuilds them from saved data; later changes of equipment come
 * through OnChangeEquipCollectUnit and EventSheepdog, which take the old animal away before making
 * a new one. Ordinary and wild sheep share m_listSheep, so an event sent to the flock reaches
 * both. The skill acts through three shared fields, which EventSkill clears and ApplySkill fills,
 * for the wool timing and the prices to read.
 */
#include "game/structures/SheepfoldNormal.h"

#include "data/ManagerData.h"
#include "data/tables/DataGroupSheep.h"
#include "engine/base/Random.h"
#include "game/Game.h"
#include "game/structures/FieldButtons.h"
#include "game/structures/SheepfoldFieldOpen.h"
#include "game/systems/GameSystemData.h"
#include "game/systems/GameSystemDataProgress.h"
#include "game/systems/GameSystemDataUnits.h"
#include "game/systems/GameSystemMaker.h"
#include "game/systems/GameSystemNotice.h"
#include "game/units/UnitSheep.h"
#include "game/units/UnitSheepdog.h"
#include "game/units/events/MoleNormal.h"
#include "game/units/events/TreasureHuntNormal.h"
#include "shell/screens/ManagerUI.h"
#include "ui/units/UIUnitSheepdog.h"

namespace {

/// The wild sheep, larger than the others, keeps to the middle row: in the front row it stood on the fence, over the
/// sign of the pen below. It is in front of its row and behind the row in front of it.
constexpr int WildSheepIndex = 10;
// Added to what SheepPosition gives for index 10. As 10 % 3 is 1, z comes to -0.5 - 0.5 - 0.05 =
// -1.05, between the middle row's index 7 at -0.85 and the front row's index 2 at -1.10.
constexpr Vec3 WildSheepOffset{0, -0.05f, -0.05f};
static_assert(WildSheepIndex >= StructureSheepfold::MaxSheepCount,
              "the wild sheep's place is past the pen's own sheep");

/// An event's visitor, which stays about the pen it is sent to.
template <class Visitor>
void SendVisitor(Node* parent)
{
    if (Visitor* visitor = Game::Maker().CreateEventUnit<Visitor>(parent))
        visitor->Initialize();
}

/// Sheep stand in three rows, each a little in front of those bought before it.
Vec3 SheepPosition(int index)
{
    constexpr int Rows = 3;
    constexpr float FarthestX = 3.4f;
    constexpr Vec3 RowStep{0, -0.5f, -0.5f};
    // The depth step must stay small against the 0.5 between rows. Index 9 in the back row gets z
    // = -0.45 and index 1 in the middle row -0.55, so the rows do not mix; a step of 0.07 would
    // put index 9 at -0.63, in front of index 1.
    constexpr Vec3 SheepStep{0, -0.018f, -0.05f};
    return Vec3{Random::Range(0.0f, FarthestX), 0, 0} + RowStep * static_cast<float>(index % Rows) +
           SheepStep * static_cast<float>(index);
}

} // namespace

void SheepfoldNormal::InitializeAnimals()
{
    for (int i = 0; i < m_data->m_sheepCount; ++i)
        CreateSheep()->SetActive(false);
    // Set before CreateWildSheep, which reads the unit index from it without a null check.
    m_wildSheepData = Game::Units().GetEquipWildSheepData(m_index);
    if (m_wildSheepData)
        CreateWildSheep()->SetActive(false);

    if (auto record = Game::Units().GetEquipUnitSheepdogData(m_index)) {
        UnitSheepdog* sheepdog = CreateSheepdog(std::move(record));
        sheepdog->EventState(EventSheepdogState::Idle);
        sheepdog->EventState(EventSheepdogState::ScreenState, {IsNearScreen()});
    }
    m_buttonSheepdog->OnClick = {this, &SheepfoldNormal::OnClickSheepdog};
    m_buttonSheepdog->IsAffordable = [] { return Game::Units().CheckBuySheepdogCostEnough(); };
    // Has to follow the dog's creation, because the button is hidden while m_unitSheepdog is set.
    RefreshSheepdogButton();
}

const TableSheepIncrease& SheepfoldNormal::GetDataSheepIncrease() const
{
    return Game::Tables().SheepInfo().GetSheepIncreaseInfo(m_data->m_sheepCount);
}

UnitSheep* SheepfoldNormal::CreateSheep()
{
    const int index = GetSheepCount();
    UnitSheep* sheep = Game::Maker().CreateSheepNormal(m_transformField);
    sheep->GetNode()->SetLocalPosition(SheepPosition(index));
    sheep->Initialize(
        {.sheepfold = this, .row = Game::Tables().SheepInfo().GetSheepInfo(m_data->m_sheepType), .index = index});
    return m_listSheep.emplace_back(sheep);
}

void SheepfoldNormal::AppearSheepCreate()
{
    Game::Progress().AddQuestValue(QuestType::Purchase_Sheep, 1);
    // The count is set and not added to, so this is for a pen's first sheep: on a larger flock it
    // would put the saved count back to 1.
    m_data->m_sheepCount = 1;
    m_data->m_eventState = EventSheepfoldState::Open;
    // A sheep that is already there is used again, so the pen does not get a second one for a
    // saved count of 1.
    if (m_listSheep.empty())
        CreateSheep();
    for (UnitSheep* sheep : m_listSheep) {
        sheep->SetActive(true);
        sheep->EventState(EventSheepState::Appear);
    }
    Game::Notice().NoticeCreateSheep.SendEventNotice();
}

UnitSheep* SheepfoldNormal::CreateWildSheep()
{
    // Keeps the pen to one wild sheep. m_wildSheepData must be set by the time this method runs.
    RemoveWildSheep();
    m_wildSheep = Game::Maker().CreateSheepWild(m_transformField);
    m_wildSheep->GetNode()->SetLocalPosition(SheepPosition(WildSheepIndex) + WildSheepOffset);
    m_wildSheep->Initialize({.sheepfold = this,
                             .row = Game::Tables().SheepInfo().GetSheepInfo(m_wildSheepData->m_unitIndex),
                             .index = WildSheepIndex});
    return m_listSheep.emplace_back(m_wildSheep);
}

void SheepfoldNormal::RemoveWildSheep()
{
    // The member is cleared and the list entry erased before the maker removes the sheep, so no
    // later walk over m_listSheep meets a removed one.
    if (UnitSheep* sheep = std::exchange(m_wildSheep, nullptr)) {
        std::erase(m_listSheep, sheep);
        Game::Maker().RemoveSheep(sheep);
    }
}

void SheepfoldNormal::OnChangeEquipCollectUnit(bool isEquip, int sheepfoldIndex)
{
    if (sheepfoldIndex != m_index)
        return;
    if (SheepfoldFieldOpen* overlay = GetSheepfoldOpen())
        overlay->SetWildSheepButtonState();
    RemoveWildSheep();
    // Null after unequipping, which also makes GetProductionWool leave out the wild sheep's
    // multiplier.
    m_wildSheepData = isEquip ? Game::Units().GetEquipWildSheepData(m_index) : nullptr;
    if (m_wildSheepData)
        CreateWildSheep()->EventState(EventSheepState::Appear);
}

UnitSheepdog* SheepfoldNormal::CreateSheepdog(std::shared_ptr<DataSaveSheepdog> data)
{
    // The dog reports its skill while it initialises, so the pen must know it by then.
    m_unitSheepdog = Game::Maker().CreateSheepdog(m_transformSheepdog);
    m_unitSheepdog->Initialize({.sheepfold = this, .data = std::move(data)});
    return m_unitSheepdog;
}

void SheepfoldNormal::RemoveSheepdog()
{
    if (UnitSheepdog* sheepdog = std::exchange(m_unitSheepdog, nullptr))
        Game::Maker().RemoveSheepDog(sheepdog);
}

void SheepfoldNormal::EventSheepdog(bool isEquip, const Args& param)
{
    // The order matters: EventSkill returns at once without a dog, so Skill_Off has to be sent
    // while the old one is still there. Otherwise its decreases would stay in force after it has
    // gone.
    if (m_unitSheepdog) {
        EventSkill(SkillState::Skill_Off, false);
        RemoveSheepdog();
    }
    if (isEquip)
        EventSkill(CreateSheepdog(param.Get<std::shared_ptr<DataSaveSheepdog>>(1))->GetSkillState(), false);
    RefreshSheepdogButton();
}

void SheepfoldNormal::EventSkill(SkillState state, bool isSkillStart)
{
    if (!m_unitSheepdog)
        return;
    // Every state starts from zero, so at most one decrease is in force, and cooling down or
    // switching off ends it without further steps.
    m_skillEatDecrease = 0;
    m_skillMoveDecrease = 0;
    m_skillUpgradeCostDecrease = 0;
    if (state == SkillState::Skill_On) {
        if (isSkillStart)
            m_unitSheepdog->EventState(EventSheepdogState::Skill, {state, true});
        ApplySkill();
    }
    // A dog that lowers upgrade costs changes nothing in how sheep eat or move, so they are not
    // told of its cooldown. Skill_Off is not passed on to the sheep for either kind.
    const bool concernsSheep = m_unitSheepdog->GetSkillType() != SheepdogSkillType::UpgradeCostDecrease;
    if (state == SkillState::Skill_On || (state == SkillState::Skill_CoolTime && concernsSheep))
        SendEventSheepState(EventSheepState::Skill, {state});
    SendNoticeSheepdogSkillState(state);
}

void SheepfoldNormal::ApplySkill()
{
    // Times are scaled by a share and prices by a percentage: an effect of 30 is kept as 0.3 for
    // eating or moving, but as 30 for upgrade costs. A skill type not named here counts as a
    // moving one.
    const int percent = m_unitSheepdog->GetSkillEffect();
    const float share = static_cast<float>(percent) * 0.01f;
    if (m_unitSheepdog->GetSkillType() == SheepdogSkillType::EatingTimeDecrease)
        m_skillEatDecrease = share;
    else if (m_unitSheepdog->GetSkillType() == SheepdogSkillType::UpgradeCostDecrease)
        m_skillUpgradeCostDecrease = percent;
    else
        m_skillMoveDecrease = share;
}

void SheepfoldNormal::RefreshSheepdogButton()
{
    // The first pen of the first map takes a dog below OpenSheepdogLevel, but only until the first
    // reset.
    const bool isVeryFirstPen = m_index == 0 && m_data->m_mapIndex == 0 && Game::Data().GetResetCount() == 0;
    const bool takesSheepdog = GetCurrentLevel() >= OpenSheepdogLevel || isVeryFirstPen;
    m_buttonSheepdog->Show(takesSheepdog && !m_unitSheepdog && IsOnScreen());
}

void SheepfoldNormal::OnClickSheepdog()
{
    OpenUI<UIUnitSheepdog>()->SetSheepdogData(m_index);
}

void SheepfoldNormal::EventContent(EventContentType type)
{
    if (type == EventContentType::EventMole)
        SendVisitor<MoleNormal>(m_transformEvent);
    else if (type == EventContentType::EventTreasureHunt)
        SendVisitor<TreasureHuntNormal>(m_transformEvent);
}
