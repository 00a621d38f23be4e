// Random events and the treasure hunt.

#include "data/tables/DataGroupContents.h"

#include "data/ManagerData.h"
#include "data/save/DataGroupSave.h"
#include "data/tables/DataGroupItem.h"

// The enum's number is the row's position, which is why LoadTableEvents asks for as many rows as
// EventTimeType has values.
const TableEventTime& DataGroupContents::GetTableEventTimeInfo(EventTimeType type) const
{
    return m_arrayTable_EventTime.At(static_cast<int>(type));
}

const TableEventContent& DataGroupContents::GetTableEventContentInfo(EventContentType type) const
{
    return m_arrayTable_EventContentInfo.WithIndex(static_cast<int>(type));
}

// Works from the current farm in the save. For an event with open_map_index 2 and open_index 3,
// farm 2 passes once its last open pen is 3 or higher.
bool DataGroupContents::CheckContentOpen(EventContentType type) const
{
    const TableEventContent& event = GetTableEventContentInfo(type);
    DataGroupSave& save = m_manager->SaveDataInfo();
    const int mapIndex = save.GetCurrentMapIndex();
    // On the event's own farm the pens alone decide. On another farm the event must also be marked
    // as open in the save.
    if (mapIndex != event.open_map_index && !save.GetOpenContentState(static_cast<OpenContentType>(type)))
        return false;
    // This applies on other farms too: an event already marked as open still waits until the
    // current farm has reached pen open_index.
    return save.GetLastOpenSheepfoldIndex(mapIndex, false) >= event.open_index;
}

EventContentType DataGroupContents::GetRandomEventContent() const
{
    const auto weigh = [this](const TableEventContent& event) {
        const auto type = static_cast<EventContentType>(event.index);
        // The flag is found by the name of the event, so the two enums must spell it alike. An
        // event without a flag of its name goes by the angel sheep's flag.
        const OpenContentType flag =
            ParseEnum<OpenContentType>(EnumName(type)).value_or(OpenContentType::EventAngelSheep);
        // The treasure hunt needs its flag alone; the others must pass CheckContentOpen as well.
        const bool isOpen = m_manager->SaveDataInfo().GetOpenContentState(flag) &&
                            (type == EventContentType::EventTreasureHunt || CheckContentOpen(type));
        // A weight of 0 keeps a closed event out of the draw. With weights 50, 30 and 20 and the
        // last one closed, the draw is 50 against 30.
        return isOpen ? event.persent : 0;
    };
    const TableEventContent* event = m_arrayTable_EventContentInfo.TryDraw(weigh);
    return event ? static_cast<EventContentType>(event->index) : EventContentType::EventAngelSheep;
}

// While the stored time lies ahead, repeated calls return the same one. The comparison is strict,
// so a time equal to now already counts as passed.
DateTime DataGroupContents::GetStampEventContentTime()
{
    return m_timerEventContent > DateTime::Now() ? m_timerEventContent : StampEventContentTime();
}

// Replaces the stored time even if it has not passed yet; GetStampEventContentTime is the call
// that keeps it.
DateTime DataGroupContents::StampEventContentTime()
{
    const TableEventTime& wait = GetTableEventTimeInfo(EventTimeType::EventContent);
    // The + 1 lets interval_max itself be drawn: 60 and 90 give a wait of 60 to 90 seconds.
    m_timerEventContent = DateTime::Now().AddSeconds(Random::Range(wait.interval_min, wait.interval_max + 1));
    return m_timerEventContent;
}

const TableEventMusician* DataGroupContents::GetEventMusicianInfo(int index) const
{
    return m_arrayTable_EventMusicianInfo.TryAt(index);
}

const TableEventTreasureHunt* DataGroupContents::GetTreasureHuntInfoBySheepfoldIndex(int mapIndex,
                                                                                     int sheepfoldIndex) const
{
    return m_dicTable_EventTreasureHuntInfo.Of(mapIndex).Find(&TableEventTreasureHunt::sheepfold_index, sheepfoldIndex);
}

// Walks down from the given pen. With rows for pens 2 and 5, pen 4 gets the row of pen 2, and pen
// 1 gets null.
const TableEventTreasureHunt* DataGroupContents::GetCurrentTreasureHuntInfo(int mapIndex, int sheepfoldIndex) const
{
    for (int pen = sheepfoldIndex; pen >= 0; --pen) {
        if (const TableEventTreasureHunt* treasure = GetTreasureHuntInfoBySheepfoldIndex(mapIndex, pen))
            return treasure;
    }
    // Pen 0 has no pen before it, so it takes the farm's first row, whichever pen that row is for.
    return sheepfoldIndex == 0 ? m_dicTable_EventTreasureHuntInfo.Of(mapIndex).TryAt(0) : nullptr;
}

// The types come in the order in which the reward rows first show them: rows of types 2, 2 and 5
// give 2 and 5.
std::vector<TreasureHuntRewardType>
DataGroupContents::GetEventTreasureHuntRewardArray(const TableEventTreasureHunt& data) const
{
    std::vector<TreasureHuntRewardType> types;
    for (const TableRewardContents& row :
         m_manager->ItemInfo().GetTreasureHuntRewardListInfo(data.array_reward_index)) {
        const auto type = static_cast<TreasureHuntRewardType>(row.reward_type);
        if (std::ranges::find(types, type) == types.end())
            types.push_back(type);
    }
    return types;
}

TreasureHuntRewardType DataGroupContents::GetRandomTreasureHuntRewardType(const TableEventTreasureHunt& data) const
{
    const std::vector<TreasureHuntRewardType> types = GetEventTreasureHuntRewardArray(data);
    // The weight belongs to the type, not to its rows, so a type with three rows in the chest is
    // no likelier than its rate says.
    const auto weigh = [&](const TableEventTreasureHuntRewardRate& rate) {
        return std::ranges::count(types, static_cast<TreasureHuntRewardType>(rate.reward_type)) > 0
                   ? rate.reward_persent
                   : 0;
    };
    return static_cast<TreasureHuntRewardType>(m_arrayTable_EventTreasureHuntRewardRateInfo.Draw(weigh).reward_type);
}

const TableEventTreasureHuntRewardRate&
DataGroupContents::GetTreasureHuntRewardRateInfo(TreasureHuntRewardType rewardType) const
{
    return m_arrayTable_EventTreasureHuntRewardRateInfo.At(static_cast<int>(rewardType));
}

// Draws in two steps, first the type by its rate and then a row of that type. With two gem rows,
// one boost row and rates of 30 and 70, the gem rows share the 30 between them.
const TableRewardContents* DataGroupContents::GetRandomEventTreasureHuntRewardInfo(int mapIndex,
                                                                                   int sheepfoldIndex) const
{
    const TableEventTreasureHunt* treasure = GetCurrentTreasureHuntInfo(mapIndex, sheepfoldIndex);
    if (!treasure)
        return nullptr;
    const DataGroupItem& items = m_manager->ItemInfo();
    const int type = static_cast<int>(GetRandomTreasureHuntRewardType(*treasure));
    const std::vector<TableRewardContents> rows =
        items.GetTreasureHuntRewardListInfo(treasure->array_reward_index, type);
    // The rows are copies in a local list, so a pointer to the picked one would dangle. Its index
    // leads back to the row in the item tables, which outlives this call.
    return rows.empty() ? nullptr : items.GetTreasureHuntRewardInfo(Random::Pick(rows).index);
}
