/*
 * Runs the visits of wild sheep and wild animals as a chain of timers: a timer is made for one
 * kind, its callback puts a visitor in the wild area if the collection and the area allow it, and
 * then the next timer is made. The description drawn for a visitor stays in m_wildData, which
 * outlives the visitor itself, so a successful taming can turn it into a record and show it in a
 * popup. The save's flags of first meetings decide the first wait and the first grade.
 */
#include "game/contents/ContentWildAnimal.h"

#include "data/ManagerData.h"
#include "data/tables/DataGroupSheep.h"
#include "data/tables/DataGroupSheepdog.h"
#include "data/tables/DataGroupUnitAbility.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "game/contents/ContentAchievement.h"
#include "game/structures/StructureWasteland.h"
#include "game/systems/GameSystemContents.h"
#include "game/systems/GameSystemData.h"
#include "game/systems/GameSystemDataUnits.h"
#include "game/systems/GameSystemInGame.h"
#include "game/systems/GameSystemMaker.h"
#include "game/systems/GameSystemNotice.h"
#include "game/systems/GameSystemTimer.h"
#include "game/units/wild/WildNormal.h"
#include "shell/screens/ManagerUI.h"
#include "ui/units/UINewWildAnimal.h"

#include <algorithm>

namespace {

/// Seconds until the very first visit.
constexpr int FIRST_TIME = 60;
/// The percentage of visitors that are animals rather than sheep.
constexpr int RATE_WILD_UNIT = 50;
// Subtracted from the index of the next wasteland, so that index 2 gives area 0.
constexpr int WastelandsBeforeArea = 2;
constexpr int LastWildArea = 9;

bool HasMet(WildAnimalType type)
{
    return Game::Save().GetOpenContentState(DataWildAnimal::ContentOf(type));
}

// Builds the description from a row of either unit table, since both have an index and a name. A
// missing row gives none, and then no visitor comes.
template <class Kind>
std::optional<DataWildAnimal> Describe(WildAnimalType type, const Kind* kind, const TableWildTaming* taming,
                                       UnitGradeType grade)
{
    if (!kind || !taming)
        return std::nullopt;
    DataWildAnimal data{.m_wildAnimalType = type,
                        .m_unitIndex = kind->index,
                        .m_name = kind->name,
                        .m_maxExp = taming->max_exp,
                        .m_unitGrade = grade};
    // The grade has to be set before this, as it picks the entry: a grade of value 4 gives 4 % 3 =
    // 1, the middle drain. A taming row therefore needs entries 0 to 2.
    data.m_decreasePerSecond = taming->array_decrease_per_second.at(data.GetGradeStep());
    return data;
}

} // namespace

void ContentWildAnimal::Initialize()
{
    // Until a wild animal has been met nothing starts here, and the chain waits for a direct call
    // of RegisterTimerWildAnimalContent.
    if (HasMet(WildAnimalType::Wild_Animal))
        RegisterTimerWildAnimalContent();
}

void ContentWildAnimal::RegisterTimerWildAnimalContent()
{
    using enum WildAnimalType;
    const WildAnimalType type = Random::Range(0, 100) < RATE_WILD_UNIT ? Wild_Animal : Wild_Sheep;
    const DateTime end = HasMet(Wild_Animal) || HasMet(Wild_Sheep) ? DrawNextVisit(EventTimeType::EventWildAnimal)
                                                                   : DateTime::Now().AddSeconds(FIRST_TIME);
    // The kind goes in as the timer's type and comes back as the callback's contentType, so no
    // member has to hold it during the wait.
    Game::Timer().CreateTimer(type, end, {}, {this, &ContentWildAnimal::OnTimeWildAnimalContent});
    Log::Debug("{0} 타이머 등록함 / Time : {1}", type, end.ToString());
}

void ContentWildAnimal::OnTimeWildAnimalContent(int contentType, TimeSpan /*time*/)
{
    // Room is checked when the timer fires, not when it is made, because the collection may fill
    // up in between.
    if (const auto type = CheckMaxWildUnitCount(static_cast<WildAnimalType>(contentType)))
        StartWildAnimalContent(*type);
    // Done even when no visitor could come, or the chain of visits would end here.
    RegisterTimerWildAnimalContent();
}

std::optional<WildAnimalType> ContentWildAnimal::CheckMaxWildUnitCount(WildAnimalType wanted)
{
    const int map = Game::Data().GetMapIndex();
    const bool hasAllSheep = Game::Save().CheckCollectionWildSheepMax(map);
    const bool hasAllAnimals = Game::Save().CheckCollectionWildAnimalMax(map);
    if (hasAllSheep && hasAllAnimals)
        return std::nullopt;
    if (hasAllSheep)
        return WildAnimalType::Wild_Animal;
    return hasAllAnimals ? WildAnimalType::Wild_Sheep : wanted;
}

int ContentWildAnimal::GetCurrentWildAreaIndex() const
{
    // The first wasteland in the list sets the area: index 1 gives -1, index 2 gives 0 and index 5
    // gives 3. The lower bound keeps index 0 from giving -2. With no wasteland in the list the
    // last area holds.
    const StructureWasteland* next = Game::InGame().GetWastelandByListIndex(0);
    return next ? std::max(next->Index() - WastelandsBeforeArea, -1) : LastWildArea;
}

void ContentWildAnimal::StartWildAnimalContent(WildAnimalType type)
{
    // A family sheep in the area blocks the visit too, not just a visitor of this module.
    if (IsWildAreaTaken() || !CheckOpenContent())
        return;
    // The first visitor of a kind comes with the low grade instead of a drawn one.
    const std::optional<DataWildAnimal> data = GetWildAnimalData(type, !HasMet(type));
    if (!data)
        return;
    m_wildData = *data;
    auto* visitor = Game::Maker().CreateWildAnimal<WildNormal>(GetVisitorParent(), GetWildAnimalStartPosition());
    // A failed creation leaves this empty, so the area stays free for the next timer.
    m_wildObject = visitor;
    if (visitor)
        visitor->Initialize({.data = m_wildData});
}

std::optional<DataWildAnimal> ContentWildAnimal::GetWildAnimalData(WildAnimalType type, bool isFirst) const
{
    // Not negative here, since StartWildAnimalContent has checked that the area is open.
    const int area = GetCurrentWildAreaIndex();
    const int map = Game::Data().GetMapIndex();
    const DataGroupUnitAbility& abilities = Game::Tables().UnitAbilityInfo();
    if (type == WildAnimalType::Wild_Animal) {
        const DataGroupSheepdog& animals = Game::Tables().SheepdogInfo();
        const TableSheepdog* kind = animals.GetWildAnimal(animals.GetRandomWildAnimalIndex(map));
        return Describe(type, kind, animals.GetCurrentWildAnimalTamingInfo(area),
                        isFirst ? UnitGradeType::Wild_Animal_Low : abilities.GetWildAnimalAbilityGrade().grade);
    }
    const DataGroupSheep& sheep = Game::Tables().SheepInfo();
    const TableSheep* kind = sheep.GetSheepInfo(sheep.GetRandomWildSheepIndex(map));
    return Describe(type, kind, sheep.GetCurrentWildSheepTamingInfo(area),
                    isFirst ? UnitGradeType::Wild_Sheep_Low : abilities.GetWildSheepAbilityGrade().grade);
}

void ContentWildAnimal::TamingSuccess()
{
    // Frees the area first; the steps below need only m_wildData, not the visitor.
    RemoveWildAnimal();
    const unsigned id = m_wildData.IsSheep() ? KeepWildSheep() : KeepWildAnimal();
    if (auto* popup = OpenUI<UINewWildAnimal>())
        popup->SetWildAnimalData(m_wildData, id);
}

unsigned ContentWildAnimal::KeepWildAnimal() const
{
    // The record is made before the notice goes out, so that listeners find it already there.
    const auto record = Game::Units().CreateWildAnimalData(m_wildData.m_unitIndex, m_wildData.m_unitGrade);
    Game::Contents().Achievement().AddAchievement(ACHIEVEMENT_TYPE::WILD_ANIMAL_GET, 1);
    Game::Notice().NoticeBuyManagerUnit.SendEventNotice();
    return record->m_id;
}

unsigned ContentWildAnimal::KeepWildSheep() const
{
    const auto record = Game::Units().CreateWildSheepData(m_wildData.m_unitIndex, m_wildData.m_unitGrade);
    Game::Notice().NoticeChangeWildAnimalState.SendEventNotice(EventWildAnimalState::Taming_Success, nullptr);
    Game::Contents().Achievement().AddAchievement(ACHIEVEMENT_TYPE::WILD_SHEEP_GET, 1);
    Game::Notice().NoticeChangeWildSheepCount.SendEventNotice();
    return record->m_id;
}
