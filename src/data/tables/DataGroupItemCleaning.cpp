// What cleaning a new pen turns up.

#include "data/tables/DataGroupItem.h"

#include "data/ManagerData.h"
#include "data/save/DataGroupSave.h"
#include "data/tables/DataGroupMap.h"

namespace {

/// Rolls go from 0 to 999.
constexpr int RollRange = 1000;
// One percent is 10 rolls, so a farm rate of 30 becomes a limit of 300.
constexpr int RollsPerPercent = RollRange / 100;
// Both limits are inclusive: rolls 0 to 100 give both items, 101 to 400 give one of them, and 401
// to 999 give gem pieces alone.
constexpr int LastRollForBothItems = 100;
constexpr int LastRollForOneItem = 400;

int Roll()
{
    return Random::Range(0, RollRange);
}

} // namespace

const TableRewardSheepfoldCleanOrder& DataGroupItem::GetSheepfoldCleanRewardOrderInfo(int sheepfoldIndex) const
{
    return m_arrayTable_RewardSheepfoldCleanOrder.WithIndex(sheepfoldIndex);
}

const TableRewardSheepfoldClean* DataGroupItem::GetSheepfoldCleanRewardInfo(int rewardIndex) const
{
    return rewardIndex >= 0 ? &m_arrayTable_RewardSheepfoldClean.WithIndex(rewardIndex) : nullptr;
}

const TableRewardSheepfoldClean* DataGroupItem::GetSheepfoldCleanRewardInfo(SheepfoldCleaningRewardType type,
                                                                            int sheepfoldIndex) const
{
    const std::vector<int>& rewards = GetSheepfoldCleanRewardOrderInfo(sheepfoldIndex).listRewardIndex;
    // The type's number is its position in the pen's list, so the enum and the list must keep the
    // same order. A list that is too short, or a negative entry in it, gives null.
    const auto position = static_cast<std::size_t>(type);
    return position < rewards.size() ? GetSheepfoldCleanRewardInfo(rewards[position]) : nullptr;
}

int DataGroupItem::GetSheepfoldCleanRandomRewardPieceGem(const TableRewardSheepfoldClean& info) const
{
    return info.item_type == SheepfoldCleaningRewardType::PieceGem ? DrawCleanRewardValue(info) : -1;
}

std::vector<DataSaveSheepfoldCleanReward> DataGroupItem::GetSheepfoldCleanRandomReward(int sheepfoldIndex) const
{
    std::vector<DataSaveSheepfoldCleanReward> rewards;
    for (const SheepfoldCleaningRewardType type : DrawCleanRewardTypes(sheepfoldIndex)) {
        const TableRewardSheepfoldClean* row = GetSheepfoldCleanRewardInfo(type, sheepfoldIndex);
        const int value = row ? DrawCleanRewardValue(*row) : -1;
        // A missing row and a failed draw both arrive here as -1 and are left out, while 0 is kept
        // as a real value.
        if (value >= 0)
            rewards.push_back({row->item_type, value});
    }
    return rewards;
}

std::vector<SheepfoldCleaningRewardType> DataGroupItem::DrawCleanRewardTypes(int sheepfoldIndex) const
{
    using enum SheepfoldCleaningRewardType;
    DataGroupSave& save = m_manager->SaveDataInfo();
    const int mapIndex = save.GetCurrentMapIndex();
    // This case comes first, so it depends neither on the farm's rate nor on the rolls below.
    if (mapIndex == 0 && sheepfoldIndex == GemPieceGuideSheepfold &&
        !save.GetOpenContentState(OpenContentType::RepairGemShopGuide))
        return {PieceGem};

    const TableMapCost* farm = m_manager->MapInfo().GetMapCostInfo(mapIndex);
    if (!farm || Roll() > farm->sheepfold_cleaning_reward_rate * RollsPerPercent)
        return {};
    // A fresh roll is needed, because the first is already known to lie within the farm's limit
    // and would favour the low results here.
    const int roll = Roll();
    if (roll <= LastRollForBothItems)
        return {PieceGem, BoostItem, TimeTicketItem};
    if (roll <= LastRollForOneItem)
        return {PieceGem, Roll() < RollRange / 2 ? BoostItem : TimeTicketItem};
    return {PieceGem};
}

int DataGroupItem::DrawCleanRewardValue(const TableRewardSheepfoldClean& info) const
{
    const std::vector<int>& values = info.listReward;
    // For gem pieces the first two entries are the smallest and largest amount: 3 and 8 draw 3 to
    // 8, with 1 added because Range leaves out its upper end. For other types each entry is a
    // candidate, so one is enough.
    const bool isRange = info.item_type == SheepfoldCleaningRewardType::PieceGem;
    if (values.size() < (isRange ? 2 : 1)) {
        Log::Error("Table {}: the row with index {} has too few rewards", m_arrayTable_RewardSheepfoldClean.GetPath(),
                   info.index);
        return -1;
    }
    return isRange ? Random::Range(values[0], values[1] + 1) : Random::Pick(values);
}
