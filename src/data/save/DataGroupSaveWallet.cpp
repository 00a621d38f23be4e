/*
 * Changes the currencies and points in the save data, some held per farm and some per user. Gold,
 * gems and production points each have a pending store beside the spendable balance. Positive
 * amounts collect in the store, and negative amounts or an AllTransition call move them into the
 * balance.
 */
#include "data/save/DataGroupSave.h"

#include "data/DataHooks.h"
#include "data/ManagerData.h"
#include "data/save/Counting.h"
#include "data/tables/DataGroupContents.h"
#include "engine/base/Log.h"

namespace {

// A value of zero or less moves that much from pending to balance, limited to what is pending.
// With 30 pending, -10 moves 10 and leaves 20, while -50 moves 30 and leaves 0. Returns what is
// still pending.
template <class Amount>
Amount AddToPending(Amount& pending, Amount& balance, const Amount& value)
{
    if (value > 0)
        return AddToBalance(pending, value);
    // A negative store counts as empty; otherwise the move below would take from the balance.
    pending = std::max<Amount>(pending, 0);
    const Amount moved = -std::max<Amount>(value, -pending);
    AddToBalance(balance, moved);
    return pending -= moved;
}

template <class Amount>
Amount MoveAllPending(Amount& pending, Amount& balance)
{
    // Empties the store while reading it, so a second call moves nothing. Returns the amount
    // moved, not the new balance.
    const Amount moved = std::exchange(pending, 0);
    AddToBalance(balance, moved);
    return moved;
}

} // namespace

BigInteger DataGroupSave::AddGold(int mapIndex, const BigInteger& value)
{
    return AddToBalance(Farm(mapIndex).m_gold, value);
}

BigInteger DataGroupSave::AddStorageGold(int mapIndex, const BigInteger& value)
{
    DataSaveMap& farm = Farm(mapIndex);
    return AddToPending(farm.m_storageGold, farm.m_gold, value);
}

BigInteger DataGroupSave::AllTransitionStorageGold(int mapIndex)
{
    DataSaveMap& farm = Farm(mapIndex);
    return MoveAllPending(farm.m_storageGold, farm.m_gold);
}

int DataGroupSave::AddGem(int value)
{
    return AddToBalance(UserData().m_gem, value);
}

int DataGroupSave::AddStorageGem(int value)
{
    return AddToPending(UserData().m_storageGem, UserData().m_gem, value);
}

int DataGroupSave::AllTransitionStorageGem()
{
    return MoveAllPending(UserData().m_storageGem, UserData().m_gem);
}

int DataGroupSave::AddGemPieces(int value)
{
    // A reference, so the cap below is written to the save data. It applies only if the table has
    // a row for the current index.
    int& pieces = UserData().m_gemPieces;
    AddToCount(pieces, value);
    if (const TableShopPiecesGem* row = m_manager.ContentsInfo().GetTableShopPiecesGem(UserData().m_gemPiecesIndex))
        pieces = std::min(pieces, row->maxCount);
    if (pieces < 0)
        Log::Error("Pieces of Gem Count Minus");
    return pieces;
}

int DataGroupSave::AddResearchPoint(int mapIndex, int value)
{
    const int points = AddToBalance(Farm(mapIndex).m_researchPoint, value);
    // Reports spending as a positive number: a value of -5 is reported as 5. Gains are not
    // reported.
    if (value < 0)
        DataHooks::Get().researchPointsSpent(-value);
    return points;
}

int DataGroupSave::AddProductionPoint(int value)
{
    return AddToBalance(UserData().m_productionPoint, value);
}

int DataGroupSave::AddStorageProductionPoint(int value)
{
    return AddToPending(UserData().m_storageProductionPoint, UserData().m_productionPoint, value);
}

void DataGroupSave::AllTransitionStorageProductionPoint()
{
    MoveAllPending(UserData().m_storageProductionPoint, UserData().m_productionPoint);
}

BigInteger DataGroupSave::AddQuestGold(int mapIndex, const BigInteger& value)
{
    return AddToBalance(Farm(mapIndex).m_questGold, value);
}

int DataGroupSave::AddQuestGoldCompletedCount(int count)
{
    // Counts on the current farm, whereas AddQuestGold takes the farm from its caller.
    return AddToBalance(CurrentFarm().m_questGoldCount, count);
}
