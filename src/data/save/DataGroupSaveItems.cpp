/*
 * Moves boosts and time tickets from storage through the inventory into use, and keeps the running
 * times of boosts. A positive amount waits in storage until a negative amount or a full transfer
 * passes it to the inventory, where a gain marks the item as new and a loss counts as using it.
 * Using a boost extends the record kept for its multiply type. Ad boosts have a record for each
 * farm and take more time only while CheckAddADBoostTime allows it.
 */
#include "data/save/DataGroupSave.h"

#include "data/DataHooks.h"
#include "data/LocalDataGroup.h"
#include "data/ManagerData.h"
#include "data/save/Counting.h"
#include "data/tables/DataGroupItem.h"

namespace {

constexpr int SecondsPerMinute = 60;
/// With this much left, an ad boost takes no more time.
constexpr int FullAdBoostSeconds = 79'200;

/// `gain(count)` puts items into the inventory.
template <class Gain>
int AddToPendingItems(int& pending, int count, Gain gain)
{
    if (count > 0)
        return AddToCount(pending, count);
    // A negative gain would count as using the item.
    pending = std::max(pending, 0);
    // A negative count asks for that many items, up to what is waiting: with 5 pending, -3 moves 3
    // and leaves 2, while -8 moves 5. The larger value is picked before negating, so even the
    // lowest int does not overflow.
    const int moved = -std::max(count, -pending);
    pending -= moved;
    gain(moved);
    return pending;
}

/// `gain(index, count)` puts items into the inventory.
template <class Gain>
bool MoveAllPendingItems(Dictionary<int, int>& pending, Gain gain)
{
    bool hasMoved = false;
    for (const auto& [index, count] : pending) {
        if (count > 0) {
            gain(index, count);
            hasMoved = true;
        }
    }
    // Entries of zero or less are discarded here too. Clearing waits for the end of the loop,
    // which is still iterating over the dictionary.
    pending.Clear();
    return hasMoved;
}

const std::shared_ptr<DataSaveItemBoost>& FindOrAddBoost(DataSaveUserInfo& user, BoostMultiplyType type)
{
    // This is a reference into the dictionary, so a record made below is stored there at once.
    std::shared_ptr<DataSaveItemBoost>& boost = user.m_dicUsedItemBoost[type];
    if (!boost)
        boost = std::make_shared<DataSaveItemBoost>(type);
    return boost;
}

} // namespace

int DataGroupSave::AddItemBoost(int boostIndex, int count)
{
    const int owned = AddToCount(GetInventoryBoost()[boostIndex], count);
    // A share of a fly-in may bring none, which neither uses the item nor makes it new.
    if (count < 0) {
        // Zero minutes ask for the time given in the boost's table row.
        AddUsedItemBoost(boostIndex, 0);
        DataHooks::Get().boostUsed(boostIndex);
    } else if (count > 0 && boostIndex >= 0) {
        m_manager.LocalData().SetNewBoostItem(boostIndex, true);
    }
    return owned;
}

int DataGroupSave::AddItemTimeTicket(int ticketIndex, int count)
{
    const int owned = AddToCount(GetInventoryTimeTicket()[ticketIndex], count);
    if (count > 0) {
        m_manager.LocalData().SetNewTimeTicketItem(static_cast<TimeTicketType>(ticketIndex), true);
    } else if (count < 0) {
        m_manager.LocalData().SetNewTimeTicketItem(static_cast<TimeTicketType>(ticketIndex), false);
        DataHooks::Get().timeTicketUsed(ticketIndex);
    }
    return owned;
}

int DataGroupSave::AddStorageItemBoost(int boostIndex, int count)
{
    return AddToPendingItems(UserData().m_dicStorageItemBoost[boostIndex], count,
                             [&](int moved) { AddItemBoost(boostIndex, moved); });
}

int DataGroupSave::AddStorageItemTimeTicket(int ticketIndex, int count)
{
    return AddToPendingItems(UserData().m_dicStorageItemTimeTicket[ticketIndex], count,
                             [&](int moved) { AddItemTimeTicket(ticketIndex, moved); });
}

bool DataGroupSave::AllTransitionStorageItemBoost()
{
    return MoveAllPendingItems(UserData().m_dicStorageItemBoost, std::bind_front(&DataGroupSave::AddItemBoost, this));
}

void DataGroupSave::AllTransitionStorageItemTimeTicket()
{
    MoveAllPendingItems(UserData().m_dicStorageItemTimeTicket,
                        std::bind_front(&DataGroupSave::AddItemTimeTicket, this));
}

void DataGroupSave::AddUsedItemBoost(int boostIndex, int minutes)
{
    const TableItemBoost* item = m_manager.ItemInfo().GetItemBoostInfo(boostIndex);
    // Without a table row the index itself serves as the multiply type, and nothing is added to
    // the total of used boosts.
    const BoostMultiplyType type = item ? item->MultiplyType() : static_cast<BoostMultiplyType>(boostIndex);
    // Less than one minute means the row's own time: a row with 30 gives 1800 seconds, while 10
    // minutes passed in give 600.
    const int seconds = (item && minutes < 1 ? item->time : minutes) * SecondsPerMinute;
    if (boostIndex >= 0)
        m_manager.LocalData().SetNewBoostItem(boostIndex, false);
    FindOrAddBoost(UserData(), type)->AddEffectSecondsTime(seconds);
    if (item)
        AddTotalUsedItemBoost(seconds);
}

EnumDictionary<BoostMultiplyType, std::shared_ptr<DataSaveItemBoost>>& DataGroupSave::GetUsedItemBoost()
{
    return UserData().m_dicUsedItemBoost;
}

std::shared_ptr<DataSaveItemBoost> DataGroupSave::GetUsedItemBoost(BoostMultiplyType boostType)
{
    const auto& boost = FindOrAddBoost(UserData(), boostType);
    // Null means that the boost is not running, even though its record exists.
    return boost->CheckActiveBoost() ? boost : nullptr;
}

void DataGroupSave::AddADBoostTime(int mapIndex, int seconds)
{
    if (CheckAddADBoostTime(mapIndex))
        GetAdBoostInfo(mapIndex)->AddEffectSecondsTime(seconds);
}

bool DataGroupSave::CheckAddADBoostTime(int mapIndex)
{
    // The limit is 22 hours and is tested before adding. With 21 hours left the whole amount still
    // goes on, even if the sum passes the limit.
    return GetAdBoostInfo(mapIndex)->m_timeStampDurationTime < DateTime::Now().AddSeconds(FullAdBoostSeconds);
}

bool DataGroupSave::CheckADBoostActive(int mapIndex)
{
    // The stamp is the moment at which the boost ends, not a length of time.
    return GetAdBoostInfo(mapIndex)->m_timeStampDurationTime > DateTime::Now();
}
