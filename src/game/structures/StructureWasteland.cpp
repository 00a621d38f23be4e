/*
 * Ties a wasteland to its saved record and answers what it costs and how long its construction
 * still takes. Prices and building time are looked up by the index that Initialize copies from the
 * record, so Initialize must run before the other queries. The affordability checks read the
 * wallet and the price afresh at each call and spend nothing.
 */
#include "game/structures/StructureWasteland.h"

#include "data/ManagerData.h"
#include "data/tables/DataGroupSheepfold.h"
#include "game/Game.h"
#include "game/systems/GameSystemDataWallet.h"
#include "game/systems/GameSystemMaker.h"
#include "game/units/UnitSheep.h"

namespace {
constexpr int GemsPerMinuteLeft = 5;
/// However little is left, finishing costs a gem for so many minutes of the whole construction.
constexpr int MinutesPerMinimumGem = 2;
} // namespace

void StructureWasteland::Initialize(const Setup& setup)
{
    ObjectStructure::Initialize();
    m_data = setup.data;
    m_data->ResetADShowCount();
    m_index = m_data->m_index;
}

void StructureWasteland::Release()
{
    m_listSheep.clear();
    Game::Maker().RemoveWasteland(this);
    ObjectStructure::Release();
}

BigInteger StructureWasteland::GetCostBuyForGold() const
{
    return Game::Tables().SheepfoldInfo().GetCostWastelandForGold(m_index);
}

int StructureWasteland::GetCostBuyForGem() const
{
    return Game::Tables().SheepfoldInfo().GetCostWastelandForGem(m_index);
}

TimeSpan StructureWasteland::GetConstructionTime() const
{
    return TimeSpan::FromMinutes(Game::Tables().SheepfoldInfo().GetCreateTimeWasteland(m_index));
}

TimeSpan StructureWasteland::GetConstructionTimeLeft() const
{
    // The record holds the moment the construction ends, not a running counter, so time away from
    // the game counts too. Once that moment is past, the difference is negative and is raised to
    // zero.
    return std::max(m_data->m_dateTime - DateTime::Now(), TimeSpan());
}

int StructureWasteland::GetCostConstructionForGem() const
{
    // With 120 minutes in all and 50 left, this is max(50 * 5, 120 / 2) = 250 gems; with 10 left,
    // max(50, 60) = 60. The casts drop part minutes, so the last 59 seconds count as 0 and the
    // minimum applies.
    return std::max(static_cast<int>(GetConstructionTimeLeft().TotalMinutes()) * GemsPerMinuteLeft,
                    static_cast<int>(GetConstructionTime().TotalMinutes()) / MinutesPerMinimumGem);
}

bool StructureWasteland::CheckAvailableBuyForGold() const
{
    return Game::Wallet().GetGold() >= GetCostBuyForGold();
}

bool StructureWasteland::CheckAvailableBuyForGem() const
{
    return Game::Wallet().GetGem() >= GetCostBuyForGem();
}

bool StructureWasteland::CheckAvailableConstructionForGem() const
{
    return Game::Wallet().GetGem() >= GetCostConstructionForGem();
}

void StructureWasteland::SendEventSheepState(EventSheepState state, const Args& param)
{
    for (UnitSheep* sheep : m_listSheep)
        sheep->EventState(state, param);
}
